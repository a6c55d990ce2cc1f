#include "UI/AggiungiPrenotazione/Frame_AggiungiPrenotazione_Unit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <atomic>

#include "App/Prenotazione_Aggiungi_Salva_Unit.h"
#include "BeachView_SharedState_Unit.h"
#include "ButtonClick_AndFmxUtils_Unit.h"
#include "Calvexa_Prenotazione_Unit.h"
#include "DialogService_Unit.h"
#include "Exception_Unit.h"
#include "FormatDateTime_Unit.h"
#include "Format_Unit.h"
#include "Modelli/BeachView_ImpostaDati_Unit.h"
#include "Modelli/LetturaDb_Stagioni_Unit.h"
#include "Copia_Unit.h"
#include "App/Prenotazione_Aggiungi_Documento_Unit.h"
#include "Prenotazione_Aggiungi_Righe_Unit.h"
#include "Modelli/Prenotazione_Aggiungi_Totali_Unit.h"
#include "TAcquisti_RowModel_Unit.h"
#include "TInformazioniTopologia_Unit.h"
#include "TPOS_Acquisti_Unit.h"
#include "TTimerOneShot_Unit.h"
#include "Traduci_Unit.h"
#include "UI/Spiaggia/POS_SharedViewController_Unit.h"
#include "UI/Spiaggia/StatoSpiaggia_Viste_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AggiungiPrenotazione_Unit_detail {
namespace {

std::atomic<int> g_FrameAggiungiPrenotazione_Contatore{0};

QString Frame_AggiungiPrenotazione_Soldi(const Currency& a_v) { return Format(u"%m"_s, {a_v}); }

QLabel* Frame_AggiungiPrenotazione_Etichetta(const QString& a_testo, QWidget* a_parent, bool a_grassetto = false,
                                              int a_punti = 0) {
    auto* l = new QLabel(a_testo, a_parent);
    QFont f = l->font();
    if (a_grassetto) f.setBold(true);
    if (a_punti > 0) f.setPointSize(a_punti);
    l->setFont(f);
    return l;
}

// The shared view's face towards the beach window.
class TVistaAggiungiPO_Frame final : public IStatoSpiaggia_VistaAggiungiPO {
public:
    explicit TVistaAggiungiPO_Frame(TFrame_Prenotazione_Aggiungi_Phone* a_frame) : F(a_frame) {}
    ~TVistaAggiungiPO_Frame() override {
        if (F) F->deleteLater();
    }
    QWidget* Widget() override { return F.data(); }
    void SetOnClose(std::function<void(bool)> a_proc) override {
        if (F) F->SetOnClose(std::move(a_proc));
    }
    void PreparaPerAnimazioneDiIngresso() override {
        if (F) F->PreparaPerAnimazioneDiIngresso();
    }
    void AnimazioneDiAperturaTerminata() override {
        if (F) F->AnimazioneDiIngressoTerminata();
    }
    void PreparaPerAnimazioneDiUscita() override {
        if (F) F->PreparaPerAnimazioneDiUscita();
    }
    void AnimazioneDiUscitaTerminata() override {
        if (F) F->AnimazioneDiUscitaTerminata();
    }
    void PrimaDiChiamareFree() override {
        if (F) F->PrimaDiChiamareFree();
    }
    void ImpostaDati(const TAggiungiPO_ImpostaDati& a_dati, const TInformazioniTopologia_PiuCelle* a_celle,
                     const TStatoPO_PiuCelle_UnGiorno* a_stato, const QString& a_spiaggiaId,
                     bool a_tuttaLaStagione) override {
        if (!F) throw Exception(ErrorMessageText());
        const auto modo = TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
        switch (a_dati.Forma) {
            case TAggiungiPO_ImpostaDati_Forma::Forma_A: {
                // One spot of the topology; an unknown or empty id gives no spot.
                TInformazioniTopologia_PiuCelle una;
                una.Add(nullptr, a_dati.CellaId);
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.Data, a_dati.Data, &una);
                return;
            }
            case TAggiungiPO_ImpostaDati_Forma::Forma_B:
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.Data, a_dati.Data, a_celle);
                return;
            case TAggiungiPO_ImpostaDati_Forma::Forma_C:
                F->ImpostaDati(a_tuttaLaStagione, modo, nullptr, a_spiaggiaId, a_stato, a_dati.DataDa, a_dati.DataA, a_celle);
                return;
        }
        throw Exception(ErrorMessageText());
    }
    void ImpostaDati_UsaCOPIA(const QString& a_spiaggiaId, const TStatoPO_PiuCelle_UnGiorno* a_stato,
                              const TInformazioniTopologia_PiuCelle*) override {
        if (!F) throw Exception(ErrorMessageText());
        F->ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione, a_spiaggiaId, a_stato);
    }
    std::unique_ptr<TPrenotazione> TakeSavedBooking() override { return F ? F->TakeSavedBooking() : nullptr; }

private:
    QPointer<TFrame_Prenotazione_Aggiungi_Phone> F;
};

}  // namespace
}  // namespace Frame_AggiungiPrenotazione_Unit_detail

using namespace Frame_AggiungiPrenotazione_Unit_detail;

void TFrame_Prenotazione_Aggiungi_Phone::Registra() { Registra(TPrenotazione_Aggiungi_Salva_Dipendenze()); }

void TFrame_Prenotazione_Aggiungi_Phone::Registra(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip) {
    TPOS_SharedViewController::ImpostaCreaVista([a_dip](QWidget* a_form) -> std::shared_ptr<IStatoSpiaggia_VistaAggiungiPO> {
        return std::make_shared<TVistaAggiungiPO_Frame>(new TFrame_Prenotazione_Aggiungi_Phone(a_dip, a_form));
    });
}

TFrame_Prenotazione_Aggiungi_Phone::TFrame_Prenotazione_Aggiungi_Phone(QWidget* a_owner) : QWidget(a_owner) {
    Crea(TPrenotazione_Aggiungi_Salva_Dipendenze());
}

TFrame_Prenotazione_Aggiungi_Phone::TFrame_Prenotazione_Aggiungi_Phone(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip,
                                                                       QWidget* a_owner)
    : QWidget(a_owner) {
    Crea(a_dip);
}

TFrame_Prenotazione_Aggiungi_Phone::~TFrame_Prenotazione_Aggiungi_Phone() {
    PrimaDiChiamareFree();
    // The save goes before the document it works on; a late hand-back then finds neither.
    delete FSalva;
    FSalva = nullptr;
}

void TFrame_Prenotazione_Aggiungi_Phone::Crea(const TPrenotazione_Aggiungi_Salva_Dipendenze& a_dip) {
    setObjectName(u"Frame_Prenotazione_Aggiungi_Phone"_s + QString::number(++g_FrameAggiungiPrenotazione_Contatore));
    setAutoFillBackground(true);
    resize(816, 832);
    FDocumento = std::make_unique<TPrenotazione_Aggiungi_Documento>();

    TPrenotazione_Aggiungi_Salva_Host host;
    host.UI_Abilita = [this](int32_t m) { UI_Abilita(m); };
    host.SalvaPaginaCorrenteNelModello = [this] { SalvaPaginaCorrenteNelModello(); };
    host.TogliFocus = [this] {
        if (QWidget* w = focusWidget()) w->clearFocus();
    };
    host.MostraMessaggio = [this](const QString& t) { Messaggio(t); };
    host.MostraAttesa = [this](const QString& s) { MostraAttesa(s); };
    host.NascondiAttesa = [this] { NascondiAttesa(); };
    // Printing after the save is not offered here: the wizard closes as saved.
    host.Booking_PrintTicket_Check = [](const TPrenotazione&) { return false; };
    host.DoClose = [this](bool s) { DoClose(s); };
    FSalva = new TPrenotazione_Aggiungi_Salva(FDocumento.get(), std::move(host), a_dip, this);

    auto* radice = new QVBoxLayout(this);
    radice->setContentsMargins(0, 0, 0, 0);
    radice->setSpacing(0);

    // Top bar: cancel, title, booking state, save.
    rToolbarTop = new QWidget(this);
    rToolbarTop->setObjectName(u"rToolbarTop"_s);
    rToolbarTop->setAutoFillBackground(true);
    rToolbarTop->setStyleSheet(u"#rToolbarTop { background-color: #F2F2F2; }"_s);
    rToolbarTop->setFixedHeight(52);
    auto* barra = new QHBoxLayout(rToolbarTop);
    barra->setContentsMargins(8, 6, 8, 6);
    sbtnToolbarTop_CancelAndClose = new QPushButton(u"Annulla"_s, rToolbarTop);
    sbtnToolbarTop_CancelAndClose->setToolTip(u"Chiude questa finestra senza salvare."_s);
    lblToolbarTop_Title = Frame_AggiungiPrenotazione_Etichetta(TTraduci::Id(1277), rToolbarTop, true, 16);
    lbBookingState = new QComboBox(rToolbarTop);
    lbBookingState->setToolTip(u"Visualizza opzioni."_s);
    for (int32_t id : {2400, 2401, 2402, 2403}) lbBookingState->addItem(TTraduci::Id(id), id - 2399);
    sbtnToolbarTop_SaveAndClose = new QPushButton(u"Salva"_s, rToolbarTop);
    sbtnToolbarTop_SaveAndClose->setToolTip(u"Salva veloce."_s);
    sbtnToolbarTop_SaveAndClose->setStyleSheet(
        u"QPushButton { background-color: #1E90FF; color: white; font-weight: bold; padding: 6px 18px; }"
        u"QPushButton:disabled { background-color: #9CC9F5; }"_s);
    barra->addWidget(sbtnToolbarTop_CancelAndClose);
    barra->addSpacing(12);
    barra->addWidget(lblToolbarTop_Title);
    barra->addStretch(1);
    barra->addWidget(lbBookingState);
    barra->addSpacing(12);
    barra->addWidget(sbtnToolbarTop_SaveAndClose);
    radice->addWidget(rToolbarTop);

    // Guest.
    ly_POS_Tablet_Top = new QWidget(this);
    auto* ospite = new QHBoxLayout(ly_POS_Tablet_Top);
    ospite->setContentsMargins(10, 8, 10, 8);
    ospite->addWidget(Frame_AggiungiPrenotazione_Etichetta(u"Ospite"_s, ly_POS_Tablet_Top, true));
    edtGuestName = new QLineEdit(ly_POS_Tablet_Top);
    edtGuestName->setPlaceholderText(u"Nome dell'ospite"_s);
    sbtnElencoClienti = new QPushButton(u"Elenco clienti"_s, ly_POS_Tablet_Top);
    sbtnElencoClienti->setEnabled(false);  // the customer list comes with the customer pages
    ospite->addWidget(edtGuestName, 1);
    ospite->addWidget(sbtnElencoClienti);
    radice->addWidget(ly_POS_Tablet_Top);

    // Rows and totals on the left, the items on the right.
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(10, 4, 10, 10);
    auto* sinistra = new QVBoxLayout;
    rRows = new QWidget(this);
    rRows->setObjectName(u"rRows"_s);
    rRows->setStyleSheet(u"#rRows { border: 1px solid #C8C8C8; background: white; }"_s);
    auto* righe = new QVBoxLayout(rRows);
    righe->setContentsMargins(1, 1, 1, 1);
    lvRighe = new QListWidget(rRows);
    lvRighe->setFrameShape(QFrame::NoFrame);
    righe->addWidget(lvRighe);
    sinistra->addWidget(rRows, 1);

    rTotals = new QWidget(this);
    rTotals->setObjectName(u"rTotals"_s);
    rTotals->setStyleSheet(u"#rTotals { border: 1px solid #024960; background: white; }"_s);
    auto* tot = new QGridLayout(rTotals);
    tot->setContentsMargins(12, 8, 12, 8);
    int r = 0;
    const auto riga = [&](QLabel* a_nome, QLabel*& a_valore, const QString& a_colore = QString(), bool a_grande = false) {
        a_valore = Frame_AggiungiPrenotazione_Etichetta(u"0,00"_s, rTotals, a_grande, a_grande ? 16 : 0);
        a_valore->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!a_colore.isEmpty()) {
            a_nome->setStyleSheet(u"color: "_s + a_colore);
            a_valore->setStyleSheet(u"color: "_s + a_colore);
        }
        tot->addWidget(a_nome, r, 0);
        tot->addWidget(a_valore, r, 1);
        ++r;
    };
    riga(Frame_AggiungiPrenotazione_Etichetta(u"Totale"_s, rTotals, true, 16), lblTot_Balance_Value, QString(), true);
    riga(Frame_AggiungiPrenotazione_Etichetta(u"SubTotale"_s, rTotals), lblSubTotale_Value);
    lblConvenzione = Frame_AggiungiPrenotazione_Etichetta(u"Convenzione"_s, rTotals);
    riga(lblConvenzione, lblConvenzione_Value);
    riga(Frame_AggiungiPrenotazione_Etichetta(u"Sconti / Arrot."_s, rTotals), lblDiscount_Value);
    riga(Frame_AggiungiPrenotazione_Etichetta(u"Versato"_s, rTotals), lblTot_Tender_Value, u"#008000"_s);
    riga(Frame_AggiungiPrenotazione_Etichetta(u"Residuo"_s, rTotals), lblResiduoValue, u"#E07000"_s);
    sinistra->addWidget(rTotals);
    corpo->addLayout(sinistra, 3);

    rItems_Large = new QWidget(this);
    rItems_Large->setObjectName(u"rItems_Large"_s);
    rItems_Large->setStyleSheet(u"#rItems_Large { background: #EEF3F6; }"_s);
    auto* articoli = new QVBoxLayout(rItems_Large);
    lblItems_Title = Frame_AggiungiPrenotazione_Etichetta(QString(), rItems_Large, true);
    lblItems_Title->setWordWrap(true);
    articoli->addWidget(lblItems_Title);
    articoli->addStretch(1);
    corpo->addWidget(rItems_Large, 2);
    radice->addLayout(corpo, 1);

    // The dimming layer and the wait box over everything.
    FRectangleOpaque = new QWidget(this);
    FRectangleOpaque->setObjectName(u"rDimming"_s);
    FRectangleOpaque->setAttribute(Qt::WA_StyledBackground);
    FRectangleOpaque->setStyleSheet(u"#rDimming { background-color: rgba(0, 0, 34, 119); }"_s);
    FRectangleOpaque->hide();
    rWait = new QWidget(this);
    rWait->setObjectName(u"rWait"_s);
    rWait->setAttribute(Qt::WA_StyledBackground);
    rWait->setStyleSheet(u"#rWait { background: white; border-radius: 4px; }"_s);
    rWait->resize(280, 120);
    auto* attesa = new QVBoxLayout(rWait);
    attesa->setContentsMargins(0, 0, 0, 12);
    auto* titolo = Frame_AggiungiPrenotazione_Etichetta(u"Attendere"_s, rWait, true);
    titolo->setAlignment(Qt::AlignCenter);
    titolo->setStyleSheet(u"background: black; color: white; padding: 6px;"_s);
    auto* indicatore = new QProgressBar(rWait);
    indicatore->setRange(0, 0);
    indicatore->setTextVisible(false);
    attesa->addWidget(titolo);
    attesa->addStretch(1);
    attesa->addWidget(indicatore);
    rWait->hide();

    connect(sbtnToolbarTop_SaveAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_SaveAndCloseClick(); });
    connect(sbtnToolbarTop_CancelAndClose, &QPushButton::clicked, this, [this] { sbtnToolbarTop_CancelAndCloseClick(); });
    connect(edtGuestName, &QLineEdit::textChanged, this, [this](const QString& t) { edtGuestNameChangeTracking(t); });
    connect(lbBookingState, &QComboBox::currentIndexChanged, this, [this](int i) { lbBookingStateChange(i); });
    hide();
}

TPOTipo_Enum TFrame_Prenotazione_Aggiungi_Phone::StatoDaCodice(int32_t a_codice) {
    switch (a_codice) {
        case 1: return TPOTipo_Enum::POTipo_NON_SPECIFICATO;
        case 2: return TPOTipo_Enum::POTipo_Prenotazione;
        case 3: return TPOTipo_Enum::POTipo_Occupazione;
        case 4: return TPOTipo_Enum::POTipo_Prenotazione_InAttesa;
        default: throw Exception(ErrorMessageText());
    }
}

int32_t TFrame_Prenotazione_Aggiungi_Phone::CodiceDaStato(TPOTipo_Enum a_stato) {
    switch (a_stato) {
        case TPOTipo_Enum::POTipo_NON_SPECIFICATO: return 1;
        case TPOTipo_Enum::POTipo_Prenotazione: return 2;
        case TPOTipo_Enum::POTipo_Occupazione: return 3;
        case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: return 4;
        default: throw Exception(ErrorMessageText());
    }
}

void TFrame_Prenotazione_Aggiungi_Phone::Messaggio(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

void TFrame_Prenotazione_Aggiungi_Phone::ImpostaToolbarPerModo() {
    const bool nuova = FDocumento->Modo == TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione;
    lbBookingState->setVisible(nuova);
    ly_POS_Tablet_Top->setVisible(nuova);
    lblToolbarTop_Title->setText(nuova ? TTraduci::Id(1277) : u"Nuovo acquisto"_s);
}

void TFrame_Prenotazione_Aggiungi_Phone::ImpostaDati(bool a_tuttaLaStagione, TView_PO_Add_Mode_Enum a_modo,
                                                     const TPrenotazione* a_esistente, const QString& a_spiaggiaId,
                                                     const TStatoPO_PiuCelle_UnGiorno* a_stato, TDateTime a_dataDa,
                                                     TDateTime a_dataA, const TInformazioniTopologia_PiuCelle* a_celle) {
    CheckMainThread();
    {
        TBeachView_SharedState_Uso uso(TBeachView_SharedState::Instance(), u"Add"_s);
        FLetturaDb_Consente_Stagionale = LetturaDb_CopreTutteLeStagioni(uso.Result());
    }
    FDocumento->ImpostaDati(a_tuttaLaStagione, a_modo, a_esistente, a_spiaggiaId, a_stato, a_dataDa, a_dataA, a_celle);
    PreparaPerVisualizzazione();
    CreaRigheIniziali(false);
}

void TFrame_Prenotazione_Aggiungi_Phone::ImpostaDati_UsaCOPIA(TView_PO_Add_Mode_Enum a_modo, const QString& a_spiaggiaId,
                                                              const TStatoPO_PiuCelle_UnGiorno* a_stato) {
    CheckMainThread();
    FLetturaDb_Consente_Stagionale = false;
    FDocumento->ImpostaDati_UsaCOPIA(a_modo, a_spiaggiaId, a_stato);
    PreparaPerVisualizzazione();
    CreaRigheIniziali(true);
}

void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerVisualizzazione() {
    ++FUso;
    FSalva->Reset();
    FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
    FPulsanteAnnulla_InCorso = false;
    FChiusuraInCorso = false;
    NascondiAttesa();
    ImpostaToolbarPerModo();
    UI_Abilita(0);
    FEditGuestName_Ignore = true;
    edtGuestName->clear();
    FEditGuestName_Ignore = false;
    {
        const QSignalBlocker b(lbBookingState);
        lbBookingState->setCurrentIndex(0);
    }
    FDocumento->POStato_SelezionatoNellaUI = TPOTipo_Enum::POTipo_NON_SPECIFICATO;
    lvRighe->clear();
    ViewTotals_Aggiorna();
    TTimerOneShot::Start(130, this, [this] {
        if (ly_POS_Tablet_Top->isVisible()) edtGuestName->setFocus();
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::CreaRigheIniziali(bool a_daCopia) {
    // One spot row (with its default package) per chosen spot, or per item of the copy list.
    TPrenotazione_Aggiungi_Righe righe(FDocumento->POS_Acquisto());
    righe.Periodo.UsaCopiaDate = FDocumento->DatiInIngresso.UsaCopiaDate;
    righe.Periodo.Osservazione_DataIniziale = FDocumento->DatiInIngresso.Osservazione_DataIniziale;
    righe.Periodo.Osservazione_NumeroDiGG = FDocumento->DatiInIngresso.Osservazione_NumeroDiGG;
    righe.Periodo.IsTuttaLaStagione = FDocumento->IsTuttaLaStagione;
    righe.Periodo.Permanenza_NumeroDiGG = FDocumento->Permanenza_NumeroDiGG;
    righe.Periodo.Permanenza_DataDa = FDocumento->Permanenza_DataDa;
    righe.Periodo.Permanenza_DataA = FDocumento->Permanenza_DataA;
    righe.Celle_InfoDaTopologia = FDocumento->Celle_InfoDaTopologia();
    righe.Celle_StatoPO = FDocumento->Celle_StatoPO();
    try {
        if (a_daCopia)
            righe.Righe_DaCopia(TCopia_Manager::Copia());
        else
            righe.Righe_DaCelleSelezionate();
        if (!righe.UltimoErrore().isEmpty()) Messaggio(righe.UltimoErrore());
    } catch (const std::exception& e) {
        Messaggio(QString::fromUtf8(e.what()));
    }
    AcquistiRighe_Aggiorna();
    ViewTotals_Aggiorna();
}

void TFrame_Prenotazione_Aggiungi_Phone::AcquistiRighe_Aggiorna() {
    lvRighe->clear();
    for (const TAcquisti_RowModel* r : FDocumento->POS_Acquisto()->ToArray()) {
        if (!r || r->IsDeleted) continue;
        QString testo = r->Nome;
        if (r->ModelType == TModelTypes::Posto) {
            testo += u"\n   "_s + FormatDateTime(u"dd/mm/yyyy"_s, r->DataDa) + u"  "_s +
                     r->ToDisplayText_Quantita_X_TempoAcquistato();
        }
        QString prezzo;
        try {
            const TAcquisti_RowModel_CalcoloRisultato c = r->CalcolaPrezzoTotaleDiRiga();
            if (r->PrioritaPrezzoTotale)
                prezzo = Frame_AggiungiPrenotazione_Soldi(r->PrezzoTotale);
            else if (c.RisultatoValido)
                prezzo = Frame_AggiungiPrenotazione_Soldi(c.TotaleConIVA);
        } catch (const std::exception&) {
        }
        auto* item = new QListWidgetItem(testo + (prezzo.isEmpty() ? QString() : u"   "_s + prezzo), lvRighe);
        if (r->ModelType == TModelTypes::Posto) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
}

void TFrame_Prenotazione_Aggiungi_Phone::ViewTotals_Aggiorna() {
    bool valido = false;
    const TTotals_Values v = TPrenotazione_Aggiungi_Totali::Calcola(FDocumento->POS_Acquisto(), valido);
    lblTot_Balance_Value->setText(Frame_AggiungiPrenotazione_Soldi(v.GeneralTotal));
    lblSubTotale_Value->setText(Frame_AggiungiPrenotazione_Soldi(v.SubTotal_PrimaDiConvenzioneESconti));
    lblConvenzione->setText(v.Convenzione_DisplayText.isEmpty() && v.ScontoConvenzione == Currency(0)
                                ? u"Non convenzionato"_s
                                : v.Convenzione_DisplayText);
    lblConvenzione_Value->setText(Frame_AggiungiPrenotazione_Soldi(v.ScontoConvenzione));
    lblDiscount_Value->setText(Frame_AggiungiPrenotazione_Soldi(v.Discount));
    lblTot_Tender_Value->setText(Frame_AggiungiPrenotazione_Soldi(v.Payd));
    lblResiduoValue->setText(Frame_AggiungiPrenotazione_Soldi(v.NotPayd));
}

QString TFrame_Prenotazione_Aggiungi_Phone::TotaleTesto() const { return lblTot_Balance_Value->text(); }

void TFrame_Prenotazione_Aggiungi_Phone::UI_Abilita(int32_t a_motivo) {
    CheckMainThread();
    if (a_motivo > 4) return;
    const bool abilita = a_motivo == 0;
    sbtnToolbarTop_SaveAndClose->setEnabled(abilita);
}

void TFrame_Prenotazione_Aggiungi_Phone::PosizionaSovrapposti() {
    FRectangleOpaque->setGeometry(rect());
    rWait->move((width() - rWait->width()) / 2, (height() - rWait->height()) / 2);
}

void TFrame_Prenotazione_Aggiungi_Phone::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    PosizionaSovrapposti();
}

void TFrame_Prenotazione_Aggiungi_Phone::MostraAttesa(const QString&) {
    PosizionaSovrapposti();
    FRectangleOpaque->raise();
    FRectangleOpaque->show();
    rWait->raise();
    rWait->show();
}

void TFrame_Prenotazione_Aggiungi_Phone::NascondiAttesa() {
    rWait->hide();
    FRectangleOpaque->hide();
}

bool TFrame_Prenotazione_Aggiungi_Phone::AttesaVisibile() const { return !rWait->isHidden(); }

void TFrame_Prenotazione_Aggiungi_Phone::SalvaPaginaCorrenteNelModello() {
    if (edtGuestName->hasFocus()) edtGuestName->clearFocus();
    FDocumento->ImpostaNomeOspite(edtGuestName->text());
}

void TFrame_Prenotazione_Aggiungi_Phone::edtGuestNameChangeTracking(const QString& a_testo) {
    if (FEditGuestName_Ignore) return;
    FDocumento->ImpostaNomeOspite(a_testo);
}

void TFrame_Prenotazione_Aggiungi_Phone::lbBookingStateChange(int a_riga) {
    const QVariant codice = lbBookingState->itemData(a_riga);
    if (!codice.isValid()) return;
    try {
        FDocumento->POStato_SelezionatoNellaUI = StatoDaCodice(codice.toInt());
    } catch (const std::exception& e) {
        Messaggio(ExceptionMessageText(e));
    }
}

void TFrame_Prenotazione_Aggiungi_Phone::sbtnToolbarTop_SaveAndCloseClick() {
    if (FToolbarTop_BtnSaveAndClose_ClickTimerExecuting || FSalva->SalvaInCorso()) return;
    FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        try {
            FSalva->SalvaPO();
        } catch (const std::exception& e) {
            Messaggio(ExceptionMessageText(e));
        }
        FToolbarTop_BtnSaveAndClose_ClickTimerExecuting = false;
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::sbtnToolbarTop_CancelAndCloseClick() {
    if (FToolbarTop_BtnCancelAndClose_ClickTimerExecuting || FSalva->SalvaInCorso()) return;
    FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = true;
    TTimerOneShot::Start(100, this, [this] {
        FToolbarTop_BtnCancelAndClose_ClickTimerExecuting = false;
        FPulsanteAnnulla_InCorso = true;
        UI_Abilita(1);
        if (FDocumento->Modo != TView_PO_Add_Mode_Enum::vpoam_AggiungiPrenotazione) {
            UI_Abilita(3);
            DoClose(false);
            return;
        }
        UI_Abilita(2);
        auto d = TDialogService::Get();
        if (d && d->ChiediSiNo(TTraduci::Id(394))) {
            UI_Abilita(3);
            DoClose(false);
            return;
        }
        UI_Abilita(0);
        FPulsanteAnnulla_InCorso = false;
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::DoClose(bool a_salvata) {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    const int uso = FUso;
    TTimerOneShot::Start(60, this, [this, uso, a_salvata] {
        if (uso != FUso) return;
        if (auto p = FOnCloseProc) p(a_salvata);
    });
}

void TFrame_Prenotazione_Aggiungi_Phone::PremutoPulsanteChiudiNellaFormParent() {
    if (QWidget* w = focusWidget()) w->clearFocus();
    NascondiAttesa();
    DoClose(false);
}

std::unique_ptr<TPrenotazione> TFrame_Prenotazione_Aggiungi_Phone::TakeSavedBooking() { return FSalva->TakeSavedBooking(); }

void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerAnimazioneDiIngresso() {}

void TFrame_Prenotazione_Aggiungi_Phone::AnimazioneDiIngressoTerminata() { PosizionaSovrapposti(); }

void TFrame_Prenotazione_Aggiungi_Phone::PreparaPerAnimazioneDiUscita() {
    if (edtGuestName->hasFocus()) edtGuestName->clearFocus();
}

void TFrame_Prenotazione_Aggiungi_Phone::PrimaDiChiamareFree() { FOnCloseProc = nullptr; }
