#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QGraphicsOpacityEffect;

// The base of every look: a child that covers its host control and draws it. A look has a fixed
// set of named states; it applies the current one when it is attached to its host and again each
// time a change of state completes. Looks never take input: the host gets every press.
class Skin : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString currentState READ currentState NOTIFY stateChangeComplete)
public:
    inline static const QString UP = QStringLiteral("up");
    inline static const QString OVER = QStringLiteral("over");
    inline static const QString DOWN = QStringLiteral("down");
    inline static const QString DISABLED = QStringLiteral("disabled");
    inline static const QString NORMAL = QStringLiteral("normal");
    inline static const QString SELECTED_SUFFIX = QStringLiteral("AndSelected");

    explicit Skin(QWidget *parent = nullptr);

    QString currentState() const { return m_state; }
    // Moves the look into one of its states; a name it does not have is ignored.
    void setCurrentState(const QString &state);
    virtual QStringList states() const = 0;
    virtual QString initialState() const = 0;

    // The state name for a control in this condition ("down", "upAndSelected", ...). Looks without
    // selected states ignore `selected`.
    virtual QString stateFor(bool enabled, bool down, bool over, bool selected) const;
    virtual bool hasSelectedStates() const { return false; }

    // Called by the host: the look becomes its child, covers it and shows its first state.
    void attach(QWidget *host);
    QWidget *host() const { return m_host; }
    // The host's label text, for looks that show one.
    virtual void setLabel(const QString &text) { Q_UNUSED(text); }
    // The host's named style changed: parts styled through it are styled again.
    virtual void hostStyleChanged();

    // The group that holds a container's content, in looks of containers; else null.
    virtual QWidget *contentGroup() const { return nullptr; }

    // Opacity of the whole look (1 unless a state dims it).
    qreal lookOpacity() const { return m_opacity; }

signals:
    void stateChangeComplete(const QString &state);

protected:
    // Shows the current state: art, colours, opacity.
    virtual void applyState() {}
    // The look has just been attached to its host (before its first state is shown).
    virtual void hostAttached() {}
    void setLookOpacity(qreal opacity);
    bool eventFilter(QObject *watched, QEvent *event) override;
    static QStringList buttonStates();
    static QStringList toggleStates();

private:
    QWidget *m_host = nullptr;
    QString m_state;
    qreal m_opacity = 1.0;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
