/*
 * Loads the application's sheet, fills in its colours and applies it whole or cut down to the
 * first screen's part. It also sets named styles and small computed sheets on single widgets. Both
 * application calls end in the same helper, which replaces the previous application sheet.
 */
#include "StyleSheet.h"

#include "data/Model.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QStyle>
#include <QWidget>

QString StyleSheet::colorName(quint32 rgb)
{
    // The mask drops any alpha byte, so 0xFF00CCF8 and 0x00CCF8 both give "#00ccf8".
    return QColor::fromRgb(rgb & 0xFFFFFF).name();
}

QString StyleSheet::text(quint32 brandColor)
{
    QFile file(QStringLiteral(":/style/mysolvane.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    sheet.replace(QStringLiteral("@accent@"), colorName(ACCENT_COLOR));
    sheet.replace(QStringLiteral("@brand@"), colorName(brandColor));
    return sheet;
}

QString StyleSheet::firstScreenText(quint32 brandColor)
{
    const QString sheet = text(brandColor);
    static const QString first = QStringLiteral("/* @first");
    static const QString later = QStringLiteral("/* @later");
    QString part;
    // Lines before the first marker are shared rules and are kept. A marker counts only at the
    // very start of a line and holds until the next one; its own line is kept or dropped with its
    // block.
    bool keep = true;
    for (qsizetype at = 0; at < sheet.size();) {
        qsizetype end = sheet.indexOf(QLatin1Char('\n'), at);
        // The end lies past the newline, so kept lines retain their breaks; a last line without
        // one ends at the sheet's size.
        end = end < 0 ? sheet.size() : end + 1;
        const QStringView line = QStringView(sheet).mid(at, end - at);
        if (line.startsWith(first))
            keep = true;
        else if (line.startsWith(later))
            keep = false;
        if (keep)
            part += line;
        at = end;
    }
    return part;
}

namespace {
// The variant's rules come last so that they win ties. If its file can't be opened, the main sheet
// is applied alone.
void apply(QString sheet, const QString &variantSheet)
{
    if (!variantSheet.isEmpty()) {
        QFile file(variantSheet);
        if (file.open(QIODevice::ReadOnly))
            sheet += QLatin1Char('\n') + QString::fromUtf8(file.readAll());
    }
    qApp->setStyleSheet(sheet);
}
} // namespace

void StyleSheet::applyToApplication(const QString &variantSheet)
{
    apply(text(Model::brandColor()), variantSheet);
}

void StyleSheet::applyFirstScreenToApplication(const QString &variantSheet)
{
    apply(firstScreenText(Model::brandColor()), variantSheet);
}

void StyleSheet::setStyleName(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    widget->setProperty("styleName", name);
    // Qt does not match property selectors again when a dynamic property changes, so the widget
    // must be unpolished and polished.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void StyleSheet::setComputedLook(QWidget *widget, const std::optional<QColor> &textColor, int textPixelSize)
{
    if (!widget)
        return;
    QString sheet;
    // The name has the form #rrggbb, so a colour's alpha is lost. Accent colour and size 20 give
    // "color: #00ccf8;font-size: 20px;".
    if (textColor)
        sheet += QStringLiteral("color: %1;").arg(textColor->name());
    if (textPixelSize > 0)
        sheet += QStringLiteral("font-size: %1px;").arg(textPixelSize);
    // Setting a sheet re-polishes the widget: only when it changes.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QString StyleSheet::styleName(const QWidget *widget)
{
    return widget ? widget->property("styleName").toString() : QString();
}
