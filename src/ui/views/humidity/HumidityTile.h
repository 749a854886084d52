#pragma once

#include <QPushButton>

class MenuRow;
class QLabel;
class VectorImage;

// One tile of the humidity profiles screen: a large button with the row's art over its label.
// A tap on any part of it is a tap on the tile.
class HumidityTile final : public QPushButton {
    Q_OBJECT
public:
    explicit HumidityTile(const MenuRow &row, QWidget *parent = nullptr);

    VectorImage *icon() const { return m_icon; }
    QLabel *label() const { return m_label; }

private:
    VectorImage *m_icon;
    QLabel *m_label;
};
