#pragma once
// The skinned drop-down choice: a skin picture with the current item's text
// centred on it; a click anywhere on it opens the list (when there is a choice).

#include <QComboBox>
#include <QPixmap>
#include <QString>

class ComBoxBtn : public QComboBox {
    Q_OBJECT
public:
    explicit ComBoxBtn(QWidget* parent = nullptr);

    // Full paths of the normal and hover pictures (no extension); the box is fixed
    // to the normal picture's size at ScaleFactor.
    void setPixmaps(const QString& normal, const QString& hover);

public slots:
    void popupTop();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hover_ = false;
    QPixmap normalPixmap_;
    QPixmap hoverPixmap_;
};
