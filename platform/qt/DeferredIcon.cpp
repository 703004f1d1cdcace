// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
#include "platform/qt/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace chncalendar::platform {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(std::function<QIcon()> read, QList<QSize> sizes)
        : read_(std::move(read)), sizes_(std::move(sizes))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return sizes_.isEmpty() ? icon().availableSizes(mode, state) : sizes_;
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(read_, sizes_); }

private:
    const QIcon& icon()
    {
        if (!readDone_ && read_) icon_ = read_();
        readDone_ = true;
        return icon_;
    }

    std::function<QIcon()> read_;
    QList<QSize> sizes_;
    QIcon icon_;
    bool readDone_ = false;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> read, QList<QSize> sizes)
{
    return QIcon(new DeferredIconEngine(std::move(read), std::move(sizes)));
}

}  // namespace chncalendar::platform
