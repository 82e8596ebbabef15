#pragma once
// Draws single symbols of an icon font into labels and buttons. The font comes
// from the compiled-in resources; without it the symbols use the default font.

#include <QChar>
#include <QFont>
#include <QObject>

class QAbstractButton;
class QLabel;

class IconHelper : public QObject {
public:
    // Lives as a child of the application object.
    IconHelper();

    void setIcon(QLabel* label, QChar symbol, int pointSize);
    void setIcon(QAbstractButton* button, QChar symbol, int pointSize);

private:
    QFont iconFont_;
};
