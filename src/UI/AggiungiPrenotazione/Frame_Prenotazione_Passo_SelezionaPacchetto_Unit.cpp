/*
 * Shows a list of packages with two filter buttons and a hint above it and a deselect button
 * below, and reports the chosen id through FOnPacchettoSelezionato. FModello holds the filter, the
 * texts and the packages: ImpostaParametri feeds it and MostraElenco puts its state on screen. A
 * filter tap passes through Filtro, a package or deselect tap through Risultato, and both act
 * after a short timer. FUIDisableCount makes Filtro refuse changes while it is not zero.
 */
#include "UI/AggiungiPrenotazione/Frame_Prenotazione_Passo_SelezionaPacchetto_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "UI/Catalogo/Frame_Pacchetti_ElencoEmbedded_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace {

QPushButton* PassoPacchetto_Pulsante(QWidget* a_parent, const QString& a_nome) {
    auto* b = new QPushButton(a_parent);
    b->setObjectName(a_nome);
    b->setFlat(true);
    // Without a focus policy a tap on the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(40);
    return b;
}

// Sets the checked state along with the look, because a checkable button flips itself on every
// click and may no longer match the filter.
void PassoPacchetto_Stile(QPushButton* a_b, bool a_premuto) {
    a_b->setChecked(a_premuto);
    a_b->setStyleSheet(a_premuto ? u"QPushButton { color: #1E90FF; font-weight: bold; font-size: 15px; border: none; }"_s
                                 : u"QPushButton { color: #DAA520; font-weight: normal; font-size: 15px; border: none; }"_s);
}

}  // namespace

TFrame_Prenotazione_Passo_SelezionaPacchetto::TFrame_Prenotazione_Passo_SelezionaPacchetto(QWidget* Owner)
    : QWidget(Owner) {
    setObjectName(u"FramePrenotazionePassoSelezionaPacchetto"_s);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    rSfondo = new QWidget(this);
    rSfondo->setObjectName(u"rSfondo"_s);
    rSfondo->setStyleSheet(u"#rSfondo { background: white; }"_s);
    rSfondo->hide();
    stack->addWidget(rSfondo);

    lyContenuto = new QWidget(this);
    lyContenuto->setObjectName(u"lyContenuto"_s);
    // The white Window colour set below is painted only with the background fill switched on.
    lyContenuto->setAutoFillBackground(true);
    QPalette pal = lyContenuto->palette();
    pal.setColor(QPalette::Window, Qt::white);
    lyContenuto->setPalette(pal);
    stack->addWidget(lyContenuto, 1);
    auto* main = new QVBoxLayout(lyContenuto);
    main->setContentsMargins(8, 4, 8, 4);
    main->setSpacing(4);

    rOpzioni = new QWidget(lyContenuto);
    rOpzioni->setObjectName(u"rOpzioni"_s);
    auto* lyFiltroSuperiore = new QHBoxLayout(rOpzioni);
    lyFiltroSuperiore->setContentsMargins(0, 0, 0, 0);
    sbtnFiltro_SoloCompatibili = PassoPacchetto_Pulsante(rOpzioni, u"sbtnFiltro_SoloCompatibili"_s);
    sbtnFiltro_Tutti = PassoPacchetto_Pulsante(rOpzioni, u"sbtnFiltro_Tutti"_s);
    sbtnFiltro_SoloCompatibili->setCheckable(true);
    sbtnFiltro_Tutti->setCheckable(true);
    lyFiltroSuperiore->addWidget(sbtnFiltro_SoloCompatibili);
    lyFiltroSuperiore->addWidget(sbtnFiltro_Tutti);
    rOpzioni->setFixedHeight(44);
    main->addWidget(rOpzioni, 0, Qt::AlignHCenter);
    connect(sbtnFiltro_SoloCompatibili, &QPushButton::clicked, this, [this] { sbtnFiltro_SoloCompatibiliClick(); });
    connect(sbtnFiltro_Tutti, &QPushButton::clicked, this, [this] { sbtnFiltro_TuttiClick(); });

    lyPacchetti_Avviso_SelezionaUno = new QWidget(lyContenuto);
    lyPacchetti_Avviso_SelezionaUno->setObjectName(u"lyPacchetti_Avviso_SelezionaUno"_s);
    auto* layInfo = new QVBoxLayout(lyPacchetti_Avviso_SelezionaUno);
    layInfo->setContentsMargins(4, 2, 4, 2);
    txtInfo = new QLabel(lyPacchetti_Avviso_SelezionaUno);
    txtInfo->setObjectName(u"txtInfo"_s);
    txtInfo->setAlignment(Qt::AlignCenter);
    txtInfo->setWordWrap(true);
    QFont fi = txtInfo->font();
    fi.setPixelSize(14);
    txtInfo->setFont(fi);
    layInfo->addWidget(txtInfo);
    lyPacchetti_Avviso_SelezionaUno->setFixedHeight(52);
    main->addWidget(lyPacchetti_Avviso_SelezionaUno);

    lyElenco = new QWidget(lyContenuto);
    lyElenco->setObjectName(u"lyElenco"_s);
    auto* layElenco = new QVBoxLayout(lyElenco);
    layElenco->setContentsMargins(0, 0, 0, 0);
    // Has lyElenco as its parent for the layout, yet the destructor of this frame is what deletes
    // it.
    FViewElencoPacchetti = new TFrame_Pacchetti_ElencoEmbedded(lyElenco);
    layElenco->addWidget(FViewElencoPacchetti, 1);
    // Shares the layout with the list; MostraElenco shows one of the two and hides the other.
    txtNoPacketsForBeach = new QLabel(lyElenco);
    txtNoPacketsForBeach->setObjectName(u"txtNoPacketsForBeach"_s);
    txtNoPacketsForBeach->setWordWrap(true);
    txtNoPacketsForBeach->setAlignment(Qt::AlignCenter);
    txtNoPacketsForBeach->setStyleSheet(u"color: #B42318; font-size: 15px;"_s);
    txtNoPacketsForBeach->hide();
    layElenco->addWidget(txtNoPacketsForBeach);
    main->addWidget(lyElenco, 1);

    rInferiore = new QWidget(lyContenuto);
    rInferiore->setObjectName(u"rInferiore"_s);
    auto* layInf = new QHBoxLayout(rInferiore);
    layInf->setContentsMargins(0, 4, 0, 0);
    sbtnRimuoviConvenzione = PassoPacchetto_Pulsante(rInferiore, u"sbtnRimuoviConvenzione"_s);
    sbtnRimuoviConvenzione->setStyleSheet(u"QPushButton { color: #B42318; font-size: 15px; }"_s);
    layInf->addWidget(sbtnRimuoviConvenzione);
    main->addWidget(rInferiore);
    connect(sbtnRimuoviConvenzione, &QPushButton::clicked, this, [this] { sbtnRimuoviConvenzioneClick(); });

    // Remembers the full heights, 44 and 52, before anything shrinks the two sections to 1 pixel;
    // they are restored from here.
    FRectangleSuperiore_SaveHeight = rOpzioni->height();
    FSezioneSelezionaUno_SaveHeight = lyPacchetti_Avviso_SelezionaUno->height();
    // From here on the list, both filter buttons and the bottom bar have to exist, as the calls
    // below use them.
    FViewElencoPacchetti->PreparaPer_AggiungiPrenotazione_Popup();
    FViewElencoPacchetti->FOnItemClick = [this](TFrame_Pacchetti_ElencoEmbedded*, const QString& a_id) { PacchettoToccato(a_id); };
    rInferiore->hide();
    Traduci();
}

TFrame_Prenotazione_Passo_SelezionaPacchetto::~TFrame_Prenotazione_Passo_SelezionaPacchetto() {
    PrimaDiChiamareFree();
    // The list leaves its parent before it is freed, so no parent frees it: its owner does.
    delete FViewElencoPacchetti;
    FViewElencoPacchetti = nullptr;
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::Traduci() {
    sbtnFiltro_SoloCompatibili->setText(TTraduci::Id(380));
    sbtnFiltro_Tutti->setText(TTraduci::Id(381));
    sbtnRimuoviConvenzione->setText(u"Deseleziona pacchetto"_s);
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::ImpostaParametri(
    std::unique_ptr<TCercaPacchettiCompatibili_Richiesta> a_richiesta, bool a_aggiorna, const TPOS_Acquisto* a_purchase,
    int32_t a_rowNum, const QString& a_beachName) {
    // Raised for the whole method and lowered by the local object's destructor, so the count is
    // restored on every way out, an exception included.
    ++FUIDisableCount;
    struct Abbassa {
        int32_t& c;
        ~Abbassa() { --c; }
    } abbassa{FUIDisableCount};
    // The request is moved on, so a_richiesta must not be used after this line.
    FModello.ImpostaParametri(std::move(a_richiesta), a_aggiorna, a_purchase, a_rowNum, a_beachName);
    const bool filtri = FModello.FiltriAbilitati();
    // Without filters the bar shrinks to 1 pixel instead of being hidden; with them it goes back
    // to the saved 44. The max keeps the height at 1 or more.
    rOpzioni->setFixedHeight(filtri ? std::max(1, FRectangleSuperiore_SaveHeight) : 1);
    sbtnFiltro_SoloCompatibili->setEnabled(filtri);
    sbtnFiltro_Tutti->setEnabled(filtri);
    sbtnFiltro_SoloCompatibili->setVisible(filtri);
    sbtnFiltro_Tutti->setVisible(filtri);
    StileFiltri();
    txtNoPacketsForBeach->hide();
    // The bar is as wide as its two buttons (its layout's hint, with the bold one as drawn).
    rOpzioni->adjustSize();
    // With a_aggiorna false the list widget is not refreshed and the hint is emptied; the model
    // has its new parameters all the same.
    if (a_aggiorna)
        MostraElenco();
    else
        txtInfo->clear();
}

// Exactly one button looks pressed: the compatible one for its own filter, the other for any other
// value.
void TFrame_Prenotazione_Passo_SelezionaPacchetto::StileFiltri() {
    const bool compatibili = FModello.Filtro() == TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili;
    PassoPacchetto_Stile(sbtnFiltro_SoloCompatibili, compatibili);
    PassoPacchetto_Stile(sbtnFiltro_Tutti, !compatibili);
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::MostraElenco() {
    txtInfo->setText(FModello.Suggerimento());
    const bool conTesto = !FModello.Suggerimento().isEmpty();
    // A hint gets the full 52 pixels; an empty one leaves a strip of 1 pixel, so the list moves
    // up.
    lyPacchetti_Avviso_SelezionaUno->setFixedHeight(conTesto ? FSezioneSelezionaUno_SaveHeight : 1);
    txtInfo->setVisible(conTesto);
    FViewElencoPacchetti->Aggiorna(FModello.Purchase(), FModello.RowNum(), FModello.Pacchetti(),
                                   TElencoDi_Pacchetto_OrderBy_Enum::TElencoDi_Pacchetto_OrderBy_Prezzo_AZ);
    FViewElencoPacchetti->MostraPrimaRiga();
    // A text from the model means there is nothing to choose from, and it takes the place of the
    // list. The list has been refreshed anyway, so no old rows remain behind the message.
    if (!FModello.TestoNessunPacchetto().isEmpty()) {
        txtNoPacketsForBeach->setText(FModello.TestoNessunPacchetto());
        FViewElencoPacchetti->hide();
        txtNoPacketsForBeach->show();
        txtNoPacketsForBeach->raise();
    } else {
        txtNoPacketsForBeach->hide();
        FViewElencoPacchetti->show();
    }
}

// Both tests are made when the 30 ms timer fires, so two quick taps are each compared with the
// filter in force at that moment.
void TFrame_Prenotazione_Passo_SelezionaPacchetto::Filtro(TMostraPacchetti_Enum a_filtro) {
    TTimerOneShot::Start(30, this, [this, a_filtro] {
        // The click has already flipped the checkable button, so a refused change must still
        // restore the look. For example, a tap on the active "all" button unchecks it, and
        // StileFiltri checks it again.
        if (FUIDisableCount != 0 || a_filtro == FModello.Filtro()) {
            StileFiltri();
            return;
        }
        // The restyled buttons are painted on the next turn of the main thread, with the list.
        if (FModello.ImpostaFiltro(a_filtro)) {
            StileFiltri();
            MostraElenco();
        }
    });
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::sbtnFiltro_SoloCompatibiliClick() {
    Filtro(TMostraPacchetti_Enum::MostraPacchetti_SoloPacchettiCompatibili);
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::sbtnFiltro_TuttiClick() { Filtro(TMostraPacchetti_Enum::MostraPacchetti_Tutti); }

// Deselecting travels the same way as a choice, with the reserved id in place of a package's, so
// the host's procedure has to recognise that id.
void TFrame_Prenotazione_Passo_SelezionaPacchetto::sbtnRimuoviConvenzioneClick() { Risultato(TPacchetti_Ids::NessunPacchetto); }

void TFrame_Prenotazione_Passo_SelezionaPacchetto::PacchettoToccato(const QString& a_pacchettoId) { Risultato(a_pacchettoId); }

void TFrame_Prenotazione_Passo_SelezionaPacchetto::Risultato(const QString& a_pacchettoId) {
    // The id is captured by value, because the caller's string may be gone when the timer fires 20
    // ms later.
    TTimerOneShot::Start(20, this, [this, a_pacchettoId] {
        // Read at firing time: if PrimaDiChiamareFree has run in the meantime, the choice is
        // dropped.
        if (!FOnPacchettoSelezionato) return;
        // A copy, so that the host can clear or replace the member from inside the call.
        const auto proc = FOnPacchettoSelezionato;
        proc(a_pacchettoId);
    });
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::MostraBarraInferiore(bool a_mostra) { rInferiore->setVisible(a_mostra); }

// Nothing in this class shows the bar again: ImpostaParametri changes its height and its buttons
// but not its own visibility. The hint set here lasts until ImpostaParametri or MostraElenco next
// writes the label.
void TFrame_Prenotazione_Passo_SelezionaPacchetto::NascondiFiltriInAlto() {
    rOpzioni->hide();
    txtInfo->setText(u"Selezionare un pacchetto"_s);
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::NascondiSearchBox() { FViewElencoPacchetti->NascondiSearchBox(); }

void TFrame_Prenotazione_Passo_SelezionaPacchetto::MostraPrimaRiga() { FViewElencoPacchetti->MostraPrimaRiga(); }

void TFrame_Prenotazione_Passo_SelezionaPacchetto::PreparaPerAnimazioneDiIngresso() {
    rSfondo->show();
    lyContenuto->hide();
}

void TFrame_Prenotazione_Passo_SelezionaPacchetto::AnimazioneDiAperturaTerminata() {
    lyContenuto->show();
    rSfondo->hide();
}

// The procedure goes first, so a waiting Risultato timer finds nothing to call. The list is
// released before the model, whose purchase and packages it was filled with. The null test covers
// a list that is already gone.
void TFrame_Prenotazione_Passo_SelezionaPacchetto::PrimaDiChiamareFree() {
    FOnPacchettoSelezionato = nullptr;
    if (FViewElencoPacchetti) FViewElencoPacchetti->PrimaDiChiamareFree();
    FModello.PrimaDiChiamareFree();
}
