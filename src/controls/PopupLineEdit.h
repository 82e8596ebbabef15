#pragma once
// The read-only text field of the skinned combo box: any click on it reports
// itself, so the whole box opens its list.

#include <QLineEdit>

class PopupLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit PopupLineEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
