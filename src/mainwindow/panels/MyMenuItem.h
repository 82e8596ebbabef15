#pragma once
// A title row inside a menu ("left" / "right" above a group of entries); the
// skin's style sheet styles its label by the object name MyQMenuTitle.

#include <QWidget>

class MyMenuItem : public QWidget {
    Q_OBJECT
public:
    explicit MyMenuItem(const QString& title, QWidget* parent = nullptr);
};
