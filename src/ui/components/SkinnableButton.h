#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QVariant>

class Skin;

// A button drawn entirely by its look. The button keeps the behaviour (press, release, toggle,
// enabled) and tells its look the state to show; the look draws the art and the label.
// A checkable button is a toggle: `change` reports the user's own toggles, never setChecked.
class SkinnableButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue)
    // The art class of the button's icon, read by an icon look when it is made.
    Q_PROPERTY(QString iconArt READ iconArt WRITE setIconArt)
public:
    explicit SkinnableButton(QWidget *parent = nullptr);
    explicit SkinnableButton(Skin *skin, QWidget *parent = nullptr);
    ~SkinnableButton() override;

    Skin *skin() const { return m_skin; }
    // Replaces the look (the old one is deleted); the new look shows the current state at once.
    void setSkin(Skin *skin);

    // Hides QAbstractButton::setText so the look's label follows.
    void setText(const QString &text);

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value) { m_value = value; }
    QString iconArt() const { return m_iconArt; }
    void setIconArt(const QString &art) { m_iconArt = art; }

    // Tells the look the current state (after a change the button does not report itself).
    void refreshSkinState();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user toggled a checkable button.
    void change();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void checkStateSet() override;

private:
    QPointer<Skin> m_skin;
    QVariant m_value;
    QString m_iconArt;
};
