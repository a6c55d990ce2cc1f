#pragma once
// The beach window's options panel: the zoom chooser, the vibration on touch, the colour theme,
// the text size and three drawing switches of the beach on show; and the small controller that
// shows it under the window's drop-down, over the cover of the map.

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QScrollArea;
class QSlider;
class QToolButton;
class TBeachView_Options_Cfg_Item;
class TFrame_StatoSpiaggia_Opzioni_Colori;
class TFrame_StatoSpiaggia_Opzioni_FontSize;

// The map's zoom from 0.5 to 2.
class TFrame_StatoSpiaggia_Opzioni_Zoom : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Opzioni_Zoom(QWidget* a_parent);
    void Traduci() {}
    // Shows and keeps the zoom without reporting it.
    void ImpostaBitmapScale(float a_scale);
    float BitmapScale() const { return FBitmapScale; }
    QString Testo() const;
    void btnZoomMenoClick();
    void btnZoomPiuClick();
    void imgZoom100Click();
    std::function<void(float)> FOnModificato;

    QToolButton* btnZoomMeno;
    QToolButton* btnZoomPiu;
    QToolButton* imgZoom100;
    QSlider* trackBarScale;

private:
    void Etichetta(float a_scale);
    void Set(float a_scale, bool a_report);
    void Passo(bool a_piu);
    float FBitmapScale = 0;
    int32_t FUIDisableCount = 0;
    QLabel* txtZoom;
};

class TFrame_StatoSpiaggia_Opzioni : public QWidget {
public:
    explicit TFrame_StatoSpiaggia_Opzioni(QWidget* a_parent);
    void Traduci();
    // Shows the beach's options without storing anything; the item stays the caller's.
    void ImpostaModello(const QString& a_beachId, TBeachView_Options_Cfg_Item* a_modello);
    void ImpostaBitmapScale(float a_scale);

    TFrame_StatoSpiaggia_Opzioni_Zoom* Zoom() const { return FView_Zoom; }
    TFrame_StatoSpiaggia_Opzioni_Colori* Colori() const { return FView_Colori; }
    TFrame_StatoSpiaggia_Opzioni_FontSize* FontSize() const { return FView_FontSize; }
    QCheckBox* SwitchVibrazione;
    QCheckBox* SwitchOpacizzaOccupati;
    QCheckBox* SwitchMostraSimboloPrenotazione;
    QCheckBox* SwitchArriviEPartenzeDueOPiuGG;

private:
    void Switch_Cambiato(QCheckBox* a_switch);
    int32_t FUIDisableCount = 0;
    QString FBeachId;
    TBeachView_Options_Cfg_Item* FModello = nullptr;
    TFrame_StatoSpiaggia_Opzioni_Zoom* FView_Zoom;
    TFrame_StatoSpiaggia_Opzioni_Colori* FView_Colori;
    TFrame_StatoSpiaggia_Opzioni_FontSize* FView_FontSize;
    QLabel* lblTitolo;
    QLabel* txtVibrazione;
    QLabel* txtSezioneColori;
    QLabel* txtHeader_DimensioneDelTesto;
};

// Ordinals as the drop-down's states; never reorder.
enum class TMenuADiscesaStatoEnum : uint8_t {
    MenuADiscesaStato_NonVisualizzato = 0,
    MenuADiscesaStato_IngressoInCorso,
    MenuADiscesaStato_Visualizzato,
    MenuADiscesaStato_UscitaInCorso,
};

// The options panel under the drop-down, in a scrolling box anchored to the form's top-right.
class TStatoSpiaggia_MenuADiscesaOpzioni {
public:
    // False without a beach or its options, or while it is coming in.
    [[nodiscard]] bool Mostra(QWidget* a_form, const QString& a_beachId, TBeachView_Options_Cfg_Item* a_modello);
    // True when it was on show.
    bool Nascondi();
    bool IsVisible() const;
    // Keeps it anchored when the form changes size.
    void Posiziona();
    TMenuADiscesaStatoEnum Stato() const { return FStato; }
    QWidget* Contenitore() const;
    TFrame_StatoSpiaggia_Opzioni* View() const { return FView; }

private:
    QPointer<QWidget> FForm;
    QPointer<QScrollArea> FContenitore;
    QPointer<TFrame_StatoSpiaggia_Opzioni> FView;
    bool FAnimazioneInCorso = false;
    TMenuADiscesaStatoEnum FStato = TMenuADiscesaStatoEnum::MenuADiscesaStato_NonVisualizzato;
    int32_t FGenerazione = 0;
};
