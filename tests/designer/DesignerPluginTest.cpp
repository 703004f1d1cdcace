// SPDX-FileCopyrightText: 2026 The ChnCalendar developers
// SPDX-License-Identifier: MIT
// The Designer plugin as Qt Designer uses it: loaded from its file with QPluginLoader,
// each offered widget created, described, and its properties written and read back
// through the meta-object system, as Designer's property editor does.
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

struct OfferedWidget {
    const char* property;  // one property Designer's editor would change
    QVariant value;
};

// The widgets the plugin must offer, with a property each to edit.
const std::map<QString, OfferedWidget>& Expected()
{
    static const std::map<QString, OfferedWidget> widgets{
        {QStringLiteral("TChnCalendar"), {"ShowWeekNum", QVariant(false)}},
        {QStringLiteral("chncalendar::widgets::ChineseCalendarWidget"), {"selectedDate", QVariant(QDate(2024, 2, 10))}},
    };
    return widgets;
}

class DesignerPluginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loader = new QPluginLoader(QStringLiteral(CHN_DESIGNER_PLUGIN));
        collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader->instance());
    }
    static void TearDownTestSuite()
    {
        delete loader;  // the plugin stays loaded: Qt unloads plugins at exit
        loader = nullptr;
    }
    static QPluginLoader* loader;
    static QDesignerCustomWidgetCollectionInterface* collection;
};

QPluginLoader* DesignerPluginTest::loader = nullptr;
QDesignerCustomWidgetCollectionInterface* DesignerPluginTest::collection = nullptr;

TEST_F(DesignerPluginTest, LoadsAsAWidgetCollectionOfferingEachCalendarOnce)
{
    ASSERT_NE(collection, nullptr) << loader->errorString().toStdString();
    std::map<QString, int> offered;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) ++offered[widget->name()];
    std::map<QString, int> expected;
    for (const auto& [name, unused] : Expected()) expected[name] = 1;
    EXPECT_EQ(offered, expected);
}

TEST_F(DesignerPluginTest, CreatesEveryWidgetWithEditableProperties)
{
    ASSERT_NE(collection, nullptr) << loader->errorString().toStdString();
    for (QDesignerCustomWidgetInterface* offered : collection->customWidgets()) {
        SCOPED_TRACE(offered->name().toStdString());
        const auto expected = Expected().find(offered->name());
        ASSERT_NE(expected, Expected().end());
        QWidget form;
        QWidget* widget = offered->createWidget(&form);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parent(), &form);
        EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), offered->name());
        const int index = widget->metaObject()->indexOfProperty(expected->second.property);
        ASSERT_GE(index, 0);
        EXPECT_TRUE(widget->metaObject()->property(index).isDesignable());
        ASSERT_TRUE(widget->setProperty(expected->second.property, expected->second.value));
        EXPECT_EQ(widget->property(expected->second.property), expected->second.value);
        widget->resize(400, 300);
        widget->grab();  // paints without a crash at a size Designer may give it
    }
}

// Qt Designer picks a property's editor by the value it reads: every colour of the
// calendar reads as a QColor and its date as a QDateTime, under the names the control
// has always had. Either takes the Qt value Designer's editor gives and the number an
// older form stores.
TEST_F(DesignerPluginTest, OffersTheCalendarsColoursAndDateAsQtTypes)
{
    ASSERT_NE(collection, nullptr) << loader->errorString().toStdString();
    QDesignerCustomWidgetInterface* offered = nullptr;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets())
        if (widget->name() == QStringLiteral("TChnCalendar")) offered = widget;
    ASSERT_NE(offered, nullptr);
    QWidget form;
    QWidget* calendar = offered->createWidget(&form);
    const QMetaObject* meta = calendar->metaObject();

    int colours = 0;
    for (int index = meta->propertyOffset(); index < meta->propertyCount(); ++index) {
        const QMetaProperty property = meta->property(index);
        const QByteArray name = property.name();
        if (!name.startsWith("Color") && !name.endsWith("DateColor")) continue;
        SCOPED_TRACE(name.toStdString());
        ++colours;
        EXPECT_TRUE(property.isDesignable());
        EXPECT_EQ(calendar->property(name).typeId(), QMetaType::QColor);
        ASSERT_TRUE(calendar->setProperty(name, QColor(1, 2, 3)));
        EXPECT_EQ(calendar->property(name), QVariant(QColor(1, 2, 3)));
        ASSERT_TRUE(calendar->setProperty(name, 0x0080FF));  // a TColor: blue 00, green 80, red FF
        EXPECT_EQ(calendar->property(name), QVariant(QColor(255, 128, 0)));
    }
    EXPECT_EQ(colours, 24);  // 21 colours of its own, the two font colours and Color, re-published

    EXPECT_EQ(calendar->property("DateTime").typeId(), QMetaType::QDateTime);
    ASSERT_TRUE(calendar->setProperty("DateTime", QDateTime(QDate(2024, 2, 10), QTime(12, 0))));
    EXPECT_EQ(calendar->property("DateTime"), QVariant(QDateTime(QDate(2024, 2, 10), QTime(12, 0))));
    EXPECT_EQ(calendar->property("CnDate").toString().toStdString(), "正月初一");
    ASSERT_TRUE(calendar->setProperty("DateTime", 40060.27149178241));  // a TDateTime
    EXPECT_EQ(calendar->property("DateTime"), QVariant(QDateTime(QDate(2009, 9, 4), QTime(6, 30, 56, 890))));
}

// What Designer writes into a .ui for a widget: its class, a name, a size, and the
// header the generated code includes (a path that must exist in the installed headers).
TEST_F(DesignerPluginTest, DescribesEveryWidgetForTheUiFile)
{
    ASSERT_NE(collection, nullptr) << loader->errorString().toStdString();
    for (QDesignerCustomWidgetInterface* offered : collection->customWidgets()) {
        SCOPED_TRACE(offered->name().toStdString());
        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(offered->domXml()));
        const QDomElement widget = dom.documentElement().firstChildElement(QStringLiteral("widget"));
        EXPECT_EQ(widget.attribute(QStringLiteral("class")), offered->name());
        EXPECT_FALSE(widget.attribute(QStringLiteral("name")).isEmpty());
        EXPECT_FALSE(widget.attribute(QStringLiteral("name")).contains(u':'));  // uic writes it as a C++ name
        EXPECT_FALSE(offered->isContainer());
        EXPECT_FALSE(offered->icon().pixmap(32).isNull());  // the picture is in the plugin
        EXPECT_TRUE(QFile::exists(QStringLiteral(CHN_SOURCE_DIR "/") + offered->includeFile()))
            << offered->includeFile().toStdString();
    }
}

}  // namespace
