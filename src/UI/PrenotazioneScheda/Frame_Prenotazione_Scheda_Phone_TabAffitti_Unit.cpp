/*
 * Builds the rentals tab and routes what happens in it between the list, the command object
 * FComandi and the host. The host calls ImpostaDati first, which only stores the data, and then
 * AnimazioneDiAperturaTerminata, which fills the labels and the list from it. A list action goes
 * to FComandi.Esegui; FComandi calls back to have the list prepared again or to pass a command on
 * to the host through FOnCmd. The tab and FComandi hold the same unowned booking pointer, so the
 * two are set and cleared together.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabAffitti_Unit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Modelli/Scheda/AggiungiGG_DayList_Unit.h"
#include "Modelli/Catalogo/Calvexa_Convenzioni_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "UI/PrenotazioneScheda/Frame_CX_SchedaPrenotazione_Affitti_Elenco_Unit.h"
#include "Modelli/Base/Prenotazione_DatiDelProgetto_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_SpotLabel_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"

using namespace Qt::StringLiterals;

TFrame_Prenotazione_Scheda_Phone_TabAffitti::TFrame_Prenotazione_Scheda_Phone_TabAffitti(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"rSfondoAffitti"_s);
    // The attribute asks Qt to paint the style sheet background on this widget, and the
    // #rSfondoAffitti selector keeps that colour off the children.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#rSfondoAffitti{background:#EEF2FE;}"_s);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);

    // The price section is kept up to date but not shown.
    auto* prezzo = new QWidget(this);
    auto* g = new QGridLayout(prezzo);
    auto* lblStagione = new QLabel(TTraduci::Id(1323), prezzo);
    auto* lblConvenzione = new QLabel(TTraduci::Id(1324), prezzo);
    auto* lblPacchetto = new QLabel(TTraduci::Id(1325), prezzo);
    lblStagioneValore = new QLabel(prezzo);
    lblConvenzioneValore = new QLabel(prezzo);
    lblPacchettoValore = new QLabel(prezzo);
    g->addWidget(lblStagione, 0, 0);
    g->addWidget(lblStagioneValore, 0, 1);
    g->addWidget(lblConvenzione, 1, 0);
    g->addWidget(lblConvenzioneValore, 1, 1);
    g->addWidget(lblPacchetto, 2, 0);
    g->addWidget(lblPacchettoValore, 2, 1);
    // An explicit hide stays in force when the tab itself is shown, and a hidden widget takes no
    // room in the layout.
    prezzo->hide();
    v->addWidget(prezzo);

    auto* celle = new QWidget(this);
    celle->setObjectName(u"rCelle"_s);
    celle->setAttribute(Qt::WA_StyledBackground, true);
    celle->setStyleSheet(u"#rCelle{background:#F0FFFF;border-radius:8px;}"_s);
    auto* vc = new QVBoxLayout(celle);
    vc->setContentsMargins(4, 4, 4, 4);
    FView_Affitti_Elenco = new TFrame_CX_SchedaPrenotazione_Affitti_Elenco(celle);
    vc->addWidget(FView_Affitti_Elenco);
    v->addWidget(celle, 1);

    auto* barra = new QHBoxLayout;
    barra->addStretch(1);
    sbtnAcquisti_Aggiungi = new QPushButton(u"Aggiungi Risorsa o Posto"_s, this);
    sbtnAcquisti_Aggiungi->setCursor(Qt::PointingHandCursor);
    sbtnAcquisti_Aggiungi->setStyleSheet(u"QPushButton{color:#1E90FF;font-size:15px;border:none;padding:10px;}"_s);
    barra->addWidget(sbtnAcquisti_Aggiungi);
    v->addLayout(barra);

    // The delete command starts 50 ms later, so the list's own call has returned before FComandi
    // acts; the other commands run inside that call. The arguments are captured by value because
    // the handler's locals are gone by then.
    FView_Affitti_Elenco->FOnCmdProc = [this](TCX_Affitti_Cmd_Enum a_cmd, int32_t a_num, int32_t a_pos) {
        if (a_cmd == TCX_Affitti_Cmd_Enum::cxacmd_RISORSA_Elimina) {
            TTimerOneShot::Start(50, this, [this, a_cmd, a_num, a_pos] { FComandi.Esegui(a_cmd, a_num, a_pos); });
            return;
        }
        FComandi.Esegui(a_cmd, a_num, a_pos);
    };
    // The booking and the day list are read when the callback runs, so one assignment here serves
    // every later ImpostaDati.
    FComandi.FOnListaDaAggiornare = [this] { FView_Affitti_Elenco->Prepare(FPO_Weak, FDayList.get()); };
    FComandi.FOnCmd = [this](TSchedaPrenotazione_ComandoEnum a_cmd, const TSchedaPrenotazione_ComandoOggetto& a_obj) {
        if (FOnCmd) FOnCmd(a_cmd, a_obj);
    };
    // One request at a time: with taps at 0 and 40 ms the second finds the flag set and is
    // dropped. The flag is cleared before FOnCmd runs, so the button already works again while the
    // host handles the command.
    connect(sbtnAcquisti_Aggiungi, &QPushButton::clicked, this, [this] {
        if (FOmbrellone_Add_InCorso) return;
        FOmbrellone_Add_InCorso = true;
        TTimerOneShot::Start(60, this, [this] {
            FOmbrellone_Add_InCorso = false;
            if (FOnCmd) FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_AggiungiPosto_SelezionaUnPostoDaSpiaggia, {});
        });
    });
}

TFrame_Prenotazione_Scheda_Phone_TabAffitti::~TFrame_Prenotazione_Scheda_Phone_TabAffitti() = default;

// Nothing on screen changes here. The booking must outlive its use by the tab, until another
// ImpostaDati or PremutoPulsanteChiudiNellaFormParent replaces the pointer.
void TFrame_Prenotazione_Scheda_Phone_TabAffitti::ImpostaDati(TPrenotazione* a_po, const TStatoPO_PiuCelle_UnGiorno*,
                                                              const TAggiungiGG_Day_List* a_dayList) {
    FPO_Weak = a_po;
    FComandi.ImpostaPO(a_po);
    FDayList = a_dayList ? a_dayList->DeepClone() : nullptr;
    FOmbrellone_Add_InCorso = false;
}

void TFrame_Prenotazione_Scheda_Phone_TabAffitti::AnimazioneDiAperturaTerminata() {
    if (!FPO_Weak) {
        FView_Affitti_Elenco->Clear();
        lblStagioneValore->clear();
        lblConvenzioneValore->clear();
        lblPacchettoValore->clear();
        return;
    }
    // The season is looked up from DataOraDa alone, so a booking that runs across two seasons
    // shows one name.
    const TStagioni* stagioni = TCalvexa::Instance().Stagioni();
    const TStagione* stagione = stagioni ? stagioni->DeterminaStagionePerLaData(FPO_Weak->DataOraDa()) : nullptr;
    lblStagioneValore->setText(stagione ? stagione->Nome() : u"Stagione non identificata"_s);
    const TConvenzioni* convenzioni = Prenotazione_DatiDelProgetto::Convenzioni();
    // An empty ListinoId skips the lookup. An id that is not found leaves the label blank, while
    // season and package show a fallback text.
    const TConvenzione* conv =
        !FPO_Weak->ListinoId().isEmpty() && convenzioni ? convenzioni->Find(FPO_Weak->ListinoId()) : nullptr;
    lblConvenzioneValore->setText(conv ? conv->Nome() : QString());
    // The order matters: the custom marker is tested before the catalogue, otherwise it would be
    // searched for as an ordinary package id. Text 409 is left for an id that matches nothing.
    if (FPO_Weak->PacchettoId.isEmpty())
        lblPacchettoValore->setText(TTraduci::Id(407));
    else if (FPO_Weak->PacchettoId == u"---pacchetto_id_custom---"_s)
        lblPacchettoValore->setText(TTraduci::Id(408));
    else if (const TPacchetto* p = Pacchetti_FindById(FPO_Weak->PacchettoId))
        lblPacchettoValore->setText(p->Nome());
    else
        lblPacchettoValore->setText(TTraduci::Id(409));
    FView_Affitti_Elenco->Prepare(FPO_Weak, FDayList.get());
}

void TFrame_Prenotazione_Scheda_Phone_TabAffitti::ChiudiTuttiIPopup() { FView_Affitti_Elenco->ChiudiTuttiIPopup(); }

// Drops both copies of the booking pointer and the cloned day list, so neither the tab nor
// FComandi keeps a booking the host may release.
void TFrame_Prenotazione_Scheda_Phone_TabAffitti::PremutoPulsanteChiudiNellaFormParent() {
    FPO_Weak = nullptr;
    FComandi.ImpostaPO(nullptr);
    FDayList.reset();
}
