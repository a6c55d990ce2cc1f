#pragma once
// The beach window's two option pop-ups over the map: the drawing options (five switches) and
// the text options (colour theme and text size, with the two choosers of their own), each placed
// above its anchor by a small controller that also asks the window for its dark screen.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "Foundation/Currency_Unit.h"

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;
class TBeachView_Options_Cfg_Item;
class TSpiaggia;
enum class TFontSizeMode_Enum : uint8_t;

// Three themes side by side: 1 "Chiaro", 2 "Scuro", 3 "Seppia".
class TFrame_StatoSpiaggia_Opzioni_Colori : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Opzioni_Colori(QWidget* a_parent);
    void Traduci();
    void ImpostaModalitaSfondoScuro();
    // Shows the choice without reporting it.
    void ImpostaColore(int32_t a_valore);
    int32_t Colore() const { return FColore; }
    // The operator's tap on a theme (only while enabled).
    void Tap(int32_t a_valore);
    std::function<void(int32_t)> FOnColoreSpiaggiaModificatoProc;

private:
    void Mostra();
    int32_t FColore = 0;
    int32_t FUIDisableCount = 0;
    bool FModalitaSfondoScuro = false;
    QToolButton* FScelte[3] = {};
    QLabel* FDidascalie[3] = {};
};

// The text size from 0.5 to 2.5 (1 is the automatic size).
class TFrame_StatoSpiaggia_Opzioni_FontSize : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Opzioni_FontSize(QWidget* a_parent);
    void Traduci() {}
    void ImpostaModalitaSfondoScuro();
    // The mode is not used; a size of 0.5 or less counts as 1.
    void Imposta(TFontSizeMode_Enum a_modo, Currency a_size);
    Currency Size() const { return FBitmapScale; }
    QString Testo() const;
    void btnZoomMenoClick();
    void btnZoomPiuClick();
    void imgZoom100Click();
    std::function<void(Currency)> FOnModificato;

private:
    void Set(Currency a_valore, bool a_report);
    Currency FBitmapScale = Currency(10);
    int32_t FUIDisableCount = 0;
    bool FSfondoScuro = false;
    QToolButton* btnZoomMeno;
    QToolButton* btnZoomPiu;
    QToolButton* imgZoom100;
    QSlider* trackBarScale;
    QLabel* txtZoom;
};

class TFrame_Calvexa_DrawOptions : public QWidget {
public:
    explicit TFrame_Calvexa_DrawOptions(QWidget* a_parent);
    ~TFrame_Calvexa_DrawOptions() override;
    void Traduci();
    // Shows the options (all switches off and disabled without them) without saving anything.
    void ImpostaModello(const TSpiaggia* a_spiaggia, TBeachView_Options_Cfg_Item* a_modello);
    QCheckBox* Switch(int a_riga) const { return FSwitch[a_riga]; }
    std::function<void()> FOnCloseProc;

private:
    void Cambiato(int a_riga);
    int32_t FUIDisableCount = 0;
    QString FBeachId;
    TBeachView_Options_Cfg_Item* FModello = nullptr;
    QCheckBox* FSwitch[5] = {};
};

class TFrame_Calvexa_FontOptions : public QWidget {
public:
    explicit TFrame_Calvexa_FontOptions(QWidget* a_parent);
    ~TFrame_Calvexa_FontOptions() override;
    void ImpostaModello(const TSpiaggia* a_spiaggia, TBeachView_Options_Cfg_Item* a_modello);
    TFrame_StatoSpiaggia_Opzioni_Colori* Colori() const { return FView_Colori; }
    TFrame_StatoSpiaggia_Opzioni_FontSize* FontSize() const { return FView_FontSize; }
    std::function<void()> FOnCloseProc;

private:
    int32_t FUIDisableCount = 0;
    QString FBeachId;
    TBeachView_Options_Cfg_Item* FModello = nullptr;
    TFrame_StatoSpiaggia_Opzioni_Colori* FView_Colori;
    TFrame_StatoSpiaggia_Opzioni_FontSize* FView_FontSize;
};

// One pop-up of the window: shown above its anchor (or filling the form without one).
template <class TView, int kAltezzaMassima>
class TOptions_PopupController {
public:
    // "Error Message" without a form.
    void SetParentForm(QWidget* a_form);
    bool IsVisible() const { return FView && FView->isVisible(); }
    // Hides a visible panel: true.
    bool OpaqueScreenClicked();
    // False without a beach or options.
    bool Show(QWidget* a_anchor, const TSpiaggia* a_spiaggia, TBeachView_Options_Cfg_Item* a_modello);
    void Hide();
    TView* View() const { return FView; }

private:
    QPointer<QWidget> FForm;
    QPointer<TView> FView;
};

using TDrawOptions_PopupController = TOptions_PopupController<TFrame_Calvexa_DrawOptions, 390>;
using TFontOptions_PopupController = TOptions_PopupController<TFrame_Calvexa_FontOptions, 422>;
extern template class TOptions_PopupController<TFrame_Calvexa_DrawOptions, 390>;
extern template class TOptions_PopupController<TFrame_Calvexa_FontOptions, 422>;
