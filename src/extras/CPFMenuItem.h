#pragma once
// One row of a list menu: a word-wrapped text with a small delete button over
// its left end, lit while the pointer is over it. A left click on the row gives
// clicked, the button delItem, both with the row's text.

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;

class CPFMenuItem : public QWidget {
    Q_OBJECT
public:
    CPFMenuItem(QWidget* parent, const QString& text);

signals:
    void clicked(const QString& text);
    void delItem(const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void On_Del_Item_Func();

private:
    QString text_;
    QLabel* title_;
    QPushButton* deleteButton_;
    QHBoxLayout* layout_;
    bool hover_ = false;
};
