// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/Image.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "platform/qt/ImageFile.h"

using chncalendar::platform::ReadImageFile;

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    sharpPicture_ = QPixmap();
    sharpPictureRead_ = true;  // a picture given as such has no sharper copy
    update();
}

void TImage::setPictureFile(const QString& fileName)
{
    setPicture(QPixmap::fromImage(ReadImageFile(fileName)));
    pictureFile_ = fileName;
    sharpPictureRead_ = false;
}

const QPixmap& TImage::sharpPicture()
{
    if (!sharpPictureRead_) {
        sharpPictureRead_ = true;
        const QFileInfo file(pictureFile_);
        const QString sharpFile = file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.png");
        const QImage sharp = ReadImageFile(sharpFile);
        if (sharp.size() == picture_.size() * 2) {
            sharpPicture_ = QPixmap::fromImage(sharp);
            sharpPicture_.setDevicePixelRatio(2);
        }
    }
    return sharpPicture_;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The pixels painted into: the screen's, or an image the widget is rendered into.
    const double ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    if (ratio > 1 && !sharpPicture().isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);  // 1.5: twice the pixels, scaled down
        painter.drawPixmap(QRect(QPoint(0, 0), picture_.size()), sharpPicture_);
        return;
    }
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
