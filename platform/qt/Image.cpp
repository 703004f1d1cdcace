#include "platform/qt/Image.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

// The format is the one the suffix names: left to guess, Qt first loads every image
// plugin (and the libraries behind them) to ask whether it reads the file, even for
// the BMP and PNG it reads itself.
void TImage::setPictureFile(const QString& fileName)
{
    pictureFile_ = fileName;
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    setPicture(QPixmap::fromImage(reader.read()));
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftButtonHeld_ = true;
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is dragged off the image before release is not a click.
    const bool click = event->button() == Qt::LeftButton && leftButtonHeld_ &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftButtonHeld_ = false;
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
