#pragma once

#include "views/MySolvaneView.h"

class QGridLayout;
class QLabel;

// The model, serial and version numbers of the equipment a model-and-serial button stands for,
// each as a label and its value side by side; a model row only for the list's first entry.
class ModelSerialDetailView final : public MySolvaneView {
    Q_OBJECT
public:
    static constexpr int GROUP_WIDTH = 560;

    explicit ModelSerialDetailView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *layoutGroup() const { return m_layoutGroup; }
    // The rows shown, as label and value texts.
    QList<std::pair<QString, QString>> shownRows() const;

protected:
    void update() override;

private:
    QLabel *m_titleLabel;
    QWidget *m_layoutGroup;
    QGridLayout *m_rows;
};
