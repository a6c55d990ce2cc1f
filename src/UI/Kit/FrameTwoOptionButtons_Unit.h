#pragma once
// A row of up to five segmented buttons (a QButtonGroup) of which at most one is selected, centred
// on a light band, with a coloured line under the selected one. Screens fill it with their option
// texts and get the chosen option number (1 to 5) back through a callback; a tap goes through the
// guarded click. Every operation but GetIsButtonVisible raises "Requires Main thread." off the main
// thread.

#include <QHash>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QObject;
class QToolButton;

class TFrameTwoOptionButtons : public QWidget {
    Q_OBJECT
public:
    using TOptionButtonsClickProc = std::function<void(int32_t a_buttonNumber)>;
    static constexpr int32_t kMaxButtons = 5;
    static constexpr int32_t kDefaultWidth = 115;

    explicit TFrameTwoOptionButtons(QWidget* a_owner = nullptr);
    ~TFrameTwoOptionButtons() override;

    TOptionButtonsClickProc OnOptionButtonsClickProc;

    // Raises "Invalid operation." when a set is already being added.
    void BeginAddButtons();
    // The new button's number; raises the range error for a sixth button.
    int32_t AddButton(const QString& a_text);
    // Raises "Invalid operation." without BeginAddButtons; hides the buttons after the last added.
    void EndAddButtons();
    // 0 or less selects none; 1..5 that button; anything else raises. With a_fireEvent the callback
    // gets the number (-1 for none).
    void SelectOptionButton(int32_t a_buttonNumberB1, bool a_fireEvent);
    int32_t GetSelectedOptionButton() const;
    void SetButtonsWidth(int32_t a_width);
    void SetButtonWidth(int32_t a_buttonNumberB1, int32_t a_width);
    void SetButtonVisible(int32_t a_buttonNumberB1, bool a_visible);
    void SetButtonsEnable(bool a_enable);
    void SetButtonEnable(int32_t a_buttonNumberB1, bool a_enable);
    bool GetIsButtonVisible(int32_t a_buttonNumberB1) const;
    void SetButtonHint(int32_t a_buttonNumberB1, const QString& a_text);
    void HideBackground();
    void SetBackgroundColor(uint32_t a_color);

    // A click on a button (the buttons call it; raises for a null or foreign sender).
    void OptionButtonClick(QObject* a_sender);

    QToolButton* Button(int32_t a_buttonNumberB1) const;
    QWidget* Line(int32_t a_buttonNumberB1) const;
    QWidget* LyCenterButtons() const { return lyCenterButtons; }
    QButtonGroup* Gruppo() const { return FGruppo; }

protected:
    void paintEvent(QPaintEvent* a_event) override;

private:
    void CheckNumero(int32_t a_buttonNumberB1) const;
    void RicalcolaLarghezzaCentro();
    void ApplicaSelezione();

    QWidget* lyCenterButtons;
    std::array<QToolButton*, kMaxButtons> FButtons{};
    std::array<QWidget*, kMaxButtons> FLines{};
    QButtonGroup* FGruppo;
    uint32_t FColoreSfondo = 0xFFF8F8F8;
    bool FSfondoVisibile = true;
    int32_t FSelectedOptionButtonNumber = 0;
    int32_t FSetButtonsWidthValue = 0;
    QHash<int32_t, int32_t> FDictButtonNumberWidth;
    QHash<int32_t, bool> FDictButtonNumberIsVisible;
    bool FBeginAddButtonsCalled = false;
    int32_t FAddedButtonsCount = 0;
};
