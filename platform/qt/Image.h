#pragma once
// TImage: shows its Picture at its top-left corner at the picture's own size, neither
// stretched nor centred; what the picture does not cover shows the parent's colour.
// A left-button press released over the image emits clicked() (the image's OnClick).
#include <QPixmap>
#include <QWidget>

class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool leftButtonHeld_ = false;
};
