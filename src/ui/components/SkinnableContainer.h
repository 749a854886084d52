#pragma once

#include <QPointer>
#include <QWidget>

class Skin;

// A container drawn by its look; its content goes into the look's content group. The look shows
// "normal" while the container is enabled and "disabled" while it is not.
class SkinnableContainer final : public QWidget {
    Q_OBJECT
public:
    explicit SkinnableContainer(QWidget *parent = nullptr);
    explicit SkinnableContainer(Skin *skin, QWidget *parent = nullptr);

    Skin *skin() const { return m_skin; }
    // Replaces the look; content already placed moves into the new look's group.
    void setSkin(Skin *skin);
    // Where content goes (the container itself while its look has no group).
    QWidget *contentGroup() const;
    // Appends an element to the content group's layout.
    void addElement(QWidget *element);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void refreshSkinState();

    QPointer<Skin> m_skin;
};
