#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class HomeView;
class QEvent;
class QPushButton;
class QWidget;
class SetPointEditor;
class SkinnableButton;

// The home screen's temperature control: the heat and cool set points of the selected zone and the
// system mode with its pop-up. It owns the set-point mode, the editor that has the arrows.
class HomeSetPointsPanel final : public QObject {
    Q_OBJECT
public:
    explicit HomeSetPointsPanel(HomeView *home);

    SetPointEditor *heatEditor() const { return m_heatEditor; }
    SetPointEditor *coolEditor() const { return m_coolEditor; }
    // The group holding both editors; its taps on the editors are seen before the editors'.
    QWidget *setPointGroup() const { return m_setPointGroup; }
    QPushButton *modeButton() const { return m_modeButton; }
    QWidget *modesPopup() const { return m_modesPopup; }
    // The mode pop-up's button of a mode; null until the pop-up was first opened.
    SkinnableButton *modeChoiceButton(const QString &mode) const;
    bool editorsInit() const { return m_editorsInit; }

    // "heat" or "cool": the editor with the arrows.
    QString setPointMode() const { return m_setPointMode; }

private:
    void updateSetPoints();
    void updateSetPointMode();
    void initEditors();
    // Sets setPointMode and gives its editor the arrows ("cool": the cool editor, else heat).
    void applySetPointMode(const QString &mode);
    void updateModeButton();
    void updateModeButtons();
    void initModeButtons();
    void modeClickHandler();
    void modeChangeClickHandler(SkinnableButton *button);
    void editorChangeHandler(SetPointEditor *editor);
    void editorSelectHandler(SetPointEditor *editor);
    // Taps on the editors while an event or the all-zones hold is in force; true: taken.
    bool editorGroupClickHandler(QEvent *event);

    HomeView *m_home;
    QString m_setPointMode;
    enum class Redirect { None, UtilityEvent, Hold };
    Redirect m_setPointRedirect = Redirect::None;
    QWidget *m_setPointGroup = nullptr;
    SetPointEditor *m_heatEditor = nullptr;
    SetPointEditor *m_coolEditor = nullptr;
    bool m_editorsInit = false;
    QPushButton *m_modeButton = nullptr;
    QWidget *m_modesPopup = nullptr;
    QWidget *m_modesGroup = nullptr;
    QHash<SkinnableButton *, QString> m_modeDictionary;
    SkinnableButton *m_modeAutoButton = nullptr;
    SkinnableButton *m_modeHeatButton = nullptr;
    SkinnableButton *m_modeCoolButton = nullptr;
};
