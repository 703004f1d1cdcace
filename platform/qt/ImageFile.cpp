#include "platform/qt/ImageFile.h"

#include <QFileInfo>
#include <QImageReader>

QImage ReadImageFile(const QString& fileName)
{
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
