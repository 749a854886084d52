/*
 * Compares the humidity settings at construction with those found when differences() is called.
 * The constructor keeps two snapshots, one text per humidity element and one per child of the
 * edited element. differences() reads both again and joins what deviates into one line.
 */
#include "HumidityWrites.h"

#include "DocumentEdit.h"

namespace {
QString path(const QString &element)
{
    return QStringLiteral("config/") + element;
}
} // namespace

// The child snapshot uses m_element, not the parameter, which has already been moved from;
// m_element must therefore stay declared first.
HumidityWrites::HumidityWrites(QString element)
    : m_element(std::move(element)), m_all(DocumentEdit::humiditySnapshot()),
      m_children(DocumentEdit::systemChildTexts(path(m_element)))
{
}

QString HumidityWrites::differences(const QStringList &written) const
{
    QStringList out;
    const QMap<QString, QString> all = DocumentEdit::humiditySnapshot();
    // The edited element is passed over here, as its children are compared one by one below.
    for (auto it = m_all.cbegin(); it != m_all.cend(); ++it)
        if (it.key() != m_element && all.value(it.key()) != it.value())
            out << it.key() + QStringLiteral(" changed: ") + all.value(it.key());
    const QMap<QString, QString> expected = DocumentEdit::applied(m_children, written);
    const QMap<QString, QString> actual = DocumentEdit::systemChildTexts(path(m_element));
    // Names from both sides are needed to catch missing and unexpected children; one found on both
    // is checked once.
    QStringList names = expected.keys() + actual.keys();
    names.removeDuplicates();
    for (const QString &name : names) {
        if (!actual.contains(name))
            out << m_element + QLatin1Char('/') + name + QStringLiteral(" missing");
        else if (!expected.contains(name))
            out << m_element + QLatin1Char('/') + name + QStringLiteral(" written: ") + actual.value(name);
        else if (actual.value(name) != expected.value(name))
            out << m_element + QLatin1Char('/') + name + QStringLiteral(" is ") + actual.value(name) +
                       QStringLiteral(", expected ") + expected.value(name);
    }
    return out.join(QStringLiteral("; "));
}

QString HumidityWrites::profileOf(const QString &activity)
{
    if (activity == QLatin1String("home"))
        return QStringLiteral("humidityHome");
    if (activity == QLatin1String("away"))
        return QStringLiteral("humidityAway");
    // Whatever is neither "home" nor "away" ends up here.
    return QStringLiteral("humidityVacation");
}
