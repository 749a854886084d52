#pragma once

#include <QPushButton>

class QLabel;
class VectorImage;

// A model-and-serial button: the equipment's art over its name. A disabled button shows the
// greyed art and its "none" text.
class EquipmentButton final : public QPushButton {
    Q_OBJECT
public:
    static constexpr int WIDTH = 196;
    static constexpr int HEIGHT = 96;

    explicit EquipmentButton(const QString &name, QWidget *parent = nullptr);

    // The label, the art (its greyed form already chosen by the caller) and whether it can be tapped.
    void setEquipment(const QString &label, const QString &art, bool enabled);

    QString label() const;
    VectorImage *image() const { return m_image; }
    QLabel *labelDisplay() const { return m_label; }

private:
    VectorImage *m_image;
    QLabel *m_label;
};
