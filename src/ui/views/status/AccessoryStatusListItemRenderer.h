#pragma once

#include "components/ItemRenderer.h"

// A row of the accessory status list: the accessory's name ("label") at the left, how much of it is
// used ("value") at the right in `valueDisplay`, and the row enabled or greyed by "enabled". Rows
// show no highlight: hovered and selected look like normal.
class AccessoryStatusListItemRenderer final : public ItemRenderer {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY propertyChange)
public:
    explicit AccessoryStatusListItemRenderer(QWidget *parent = nullptr);

    void setData(const QVariant &item) override;

    QString value() const { return m_value; }
    void setValue(const QString &value);
    QLabel *valueDisplay() const { return m_valueDisplay; }

    QString currentState() const override { return STATE_NORMAL; }
    bool drawsHighlight() const override { return false; }

signals:
    void propertyChange(const QString &name);

protected:
    void layoutLabels() override;

private:
    QString m_value;
    QLabel *m_valueDisplay;
};
