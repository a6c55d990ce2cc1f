/*
 * Builds the booking tab in code and keeps it in step with one TPrenotazione, which it edits in
 * place through a pointer it does not own. Aggiorna is the way in: it stores the pointer, fills
 * the widgets, then lets DisponiComandi show the buttons that the Puoi guards allow. A tap on a
 * state command runs in two halves, a guard plus an in-progress flag, then a one-shot timer whose
 * handler checks again, asks, changes the booking, rearranges the buttons and calls
 * FOnPOStatoModificato. Deletion leaves the booking object alone and hands its id to FElimina,
 * whose answer arrives through a callback. The owner's callbacks are tested before use, so they
 * may be assigned after construction.
 */
#include "UI/PrenotazioneScheda/Frame_Prenotazione_Scheda_Phone_TabStato_Unit.h"
#include "Foundation/DateTimeCore_Unit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "Modelli/Prenotazione/Calvexa_Prenotazione_Unit.h"
#include "Modelli/Prenotazione/Prenotazione_Conclusione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Booking_ColorId_Unit.h"
#include "UI/PrenotazioneScheda/Frame_SelezionaData_Corto_Unit.h"
#include "UI/Kit/KitRettangoloArrotondato_Unit.h"
#include "UI/Kit/MainView_PulsanteGrande_Controller_Unit.h"
#include "Modelli/Scheda/Prenotazione_DisplayText_Helper_Unit.h"
#include "UI/PrenotazioneScheda/Frame_Grid_Resources_RowSpots_ColumnOneDay_Unit.h"
#include "Foundation/TPhoneHelper_Unit.h"
#include "Modelli/Prenotazione/TPosizioneSullaSpiaggia_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"

using namespace Qt::StringLiterals;
using DateTimeCore::DateOf;

namespace Frame_Prenotazione_Scheda_Phone_TabStato_Unit_detail {

// Makes a flat button of fixed size. The tint is 0xAARRGGBB, but name() writes only the colour
// part, so 0xFFE8F5E9 becomes #e8f5e9 in the style sheet and the alpha is dropped. The fixed width
// matters later: DisponiComandi adds up these widths to place the row.
QPushButton* Pulsante(QWidget* a_parent, const QString& a_testo, uint32_t a_tinta, int a_w, int a_h) {
    auto* b = new QPushButton(a_testo, a_parent);
    b->setFixedSize(a_w, a_h);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton{background:%1;color:#202020;border:none;border-radius:6px;font-size:14px;}"
                     u"QPushButton:pressed{background:#D0D0D0;}"_s.arg(QColor::fromRgba(a_tinta).name()));
    return b;
}

QWidget* Sezione(QWidget* a_parent, const QString& a_nome) {
    auto* w = new QWidget(a_parent);
    w->setObjectName(a_nome);
    return w;
}

// Gives the placeholder text when the name is empty, so the guest box and the delete question show
// the same wording for a booking without a name.
QString NomeOspite(const TPrenotazione& a_po) {
    return a_po.OspiteNome.isEmpty() ? u"Nome non specificato"_s : a_po.OspiteNome;
}

}  // namespace Frame_Prenotazione_Scheda_Phone_TabStato_Unit_detail

using namespace Frame_Prenotazione_Scheda_Phone_TabStato_Unit_detail;

TFrame_Prenotazione_Scheda_Phone_TabStato::TFrame_Prenotazione_Scheda_Phone_TabStato(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_Prenotazione_Scheda_Phone_TabStato"_s);
    // A QWidget subclass paints a style sheet background only with this attribute. The selector by
    // object name keeps the gradient on the tab itself instead of passing it down to the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Prenotazione_Scheda_Phone_TabStato{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F4F4F4,stop:1 #DCDCDC);}"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    vsb = new QScrollArea(this);
    // Lets the scroll area stretch the content to its own width, so the sections centred in the
    // column stay centred when the tab is resized.
    vsb->setWidgetResizable(true);
    vsb->setFrameShape(QFrame::NoFrame);
    vsb->setStyleSheet(u"QScrollArea{background:transparent;}"_s);
    outer->addWidget(vsb);
    lyContenitoreSezioni = new QWidget(vsb);
    lyContenitoreSezioni->setObjectName(u"lyContenitoreSezioni"_s);
    lyContenitoreSezioni->setStyleSheet(u"#lyContenitoreSezioni{background:transparent;}"_s);
    vsb->setWidget(lyContenitoreSezioni);
    auto* col = new QVBoxLayout(lyContenitoreSezioni);
    col->setContentsMargins(0, 8, 0, 20);
    col->setSpacing(8);

    // The state.
    txtTitolo = new QLabel(lyContenitoreSezioni);
    txtTitolo->setAlignment(Qt::AlignCenter);
    txtTitolo->setMinimumHeight(36);
    col->addWidget(txtTitolo);

    // The guest box: its upper part is a button that opens the customer card.
    auto* lyUser = Sezione(lyContenitoreSezioni, u"lyUser"_s);
    auto* userCol = new QVBoxLayout(lyUser);
    userCol->setContentsMargins(0, 0, 0, 0);
    rOspite = new TKitRettangoloArrotondato(lyUser);
    rOspite->setFixedWidth(360);
    rOspite->SetFillColor(0xFFFFFFFF);
    rOspite->SetStrokeColor(0xFFDCDCDC);
    rOspite->SetRadius(10);
    auto* ospiteCol = new QVBoxLayout(rOspite);
    ospiteCol->setContentsMargins(1, 1, 1, 1);
    rOspite_SezioneSuperiore = new TKitRettangoloArrotondato(rOspite);
    rOspite_SezioneSuperiore->SetFillColor(0xFFFFFFFF);
    rOspite_SezioneSuperiore->SetStrokeColor(0x00000000);
    rOspite_SezioneSuperiore->SetRadius(10);
    rOspite_SezioneSuperiore->setMinimumHeight(72);
    rOspite_SezioneSuperiore->setCursor(Qt::PointingHandCursor);
    auto* sup = new QVBoxLayout(rOspite_SezioneSuperiore);
    txtNome = new QLabel(rOspite_SezioneSuperiore);
    txtNome->setStyleSheet(u"font-size:20px;font-weight:bold;color:#202020;"_s);
    // The labels lie on top of the clickable panel. Being transparent to the mouse, they let a tap
    // on the name reach the panel beneath; without it the text would be a dead zone in the button.
    txtNome->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtNomeRiga2 = new QLabel(rOspite_SezioneSuperiore);
    txtNomeRiga2->setStyleSheet(u"color:#606060;"_s);
    txtNomeRiga2->setAttribute(Qt::WA_TransparentForMouseEvents);
    sup->addWidget(txtNome);
    sup->addWidget(txtNomeRiga2);
    ospiteCol->addWidget(rOspite_SezioneSuperiore);
    lyOspite_SezioneInferiore = new QWidget(rOspite);
    auto* inf = new QHBoxLayout(lyOspite_SezioneInferiore);
    txtEtichettaPagamento = new QLabel(lyOspite_SezioneInferiore);
    txtOspite_Pagamento = new QLabel(lyOspite_SezioneInferiore);
    txtEtichettaSpazi = new QLabel(lyOspite_SezioneInferiore);
    txtOspite_Spazi = new QLabel(lyOspite_SezioneInferiore);
    for (QLabel* l : {txtEtichettaPagamento, txtOspite_Pagamento, txtEtichettaSpazi, txtOspite_Spazi}) inf->addWidget(l);
    ospiteCol->addWidget(lyOspite_SezioneInferiore);
    lyOspite_SezioneInferiore->hide();
    userCol->addWidget(rOspite, 0, Qt::AlignHCenter);
    txtSuggerimentoOspite = new QLabel(u"Tocca il riquadro per aprire la scheda cliente"_s, lyUser);
    txtSuggerimentoOspite->setAlignment(Qt::AlignCenter);
    txtSuggerimentoOspite->setStyleSheet(u"color:#808080;font-size:11px;"_s);
    userCol->addWidget(txtSuggerimentoOspite);
    col->addWidget(lyUser);
    FBtnCtrl_Ospite_SezioneSuperiore = std::make_unique<TMainView_PulsanteGrandeController>(rOspite_SezioneSuperiore, 0, QString());
    FBtnCtrl_Ospite_SezioneSuperiore->SetPuoiInviareMessaggio(false);
    FBtnCtrl_Ospite_SezioneSuperiore->SetColorePerimetro_MouseDown(0xFF1E90FF);
    FBtnCtrl_Ospite_SezioneSuperiore->SetColoreSfondo_MouseDown(0xFFF9F9F9);
    // FOnCmd is read at the moment of the click, not when the lambda is made, so a handler
    // assigned after the constructor is still found, and a tap without a handler does nothing.
    FBtnCtrl_Ospite_SezioneSuperiore->OnClick = [this] {
        if (FOnCmd) FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_MostraSchedaCliente);
    };

    // The colour mark.
    auto* lySectionColors = Sezione(lyContenitoreSezioni, u"lySectionColors"_s);
    auto* colori = new QHBoxLayout(lySectionColors);
    colori->setContentsMargins(0, 0, 0, 0);
    FView_ColorId = new TFrame_Booking_ColorId(lySectionColors);
    FView_ColorId->FOnChangedProc = [this](int32_t a_id) { ColoreScelto(a_id); };
    colori->addWidget(FView_ColorId, 0, Qt::AlignHCenter);
    col->addWidget(lySectionColors);

    // The command row: only the buttons that apply are placed, side by side, centred.
    auto* lySezioneComandi2 = Sezione(lyContenitoreSezioni, u"lySezioneComandi2"_s);
    lySezioneComandi2->setFixedHeight(64);
    auto* comandi = new QHBoxLayout(lySezioneComandi2);
    comandi->setContentsMargins(0, 0, 0, 0);
    // This container has no layout on purpose of its contents: DisponiComandi moves the buttons by
    // hand and then fixes the width, and the outer row centres the result.
    lyContenitoreComandi = new QWidget(lySezioneComandi2);
    lyContenitoreComandi->setFixedHeight(60);
    comandi->addWidget(lyContenitoreComandi, 0, Qt::AlignHCenter);
    sbtnConfermaPrenotazione = Pulsante(lyContenitoreComandi, QString(), 0xFFE8F5E9, 130, 56);
    // The caption of this button is a label laid over it, while the button's own text stays empty.
    // The label has the button's size, 130 by 56, and ignores the mouse so that the click goes to
    // the button.
    txtAlternaStatoConfermaDaConfermare = new QLabel(sbtnConfermaPrenotazione);
    txtAlternaStatoConfermaDaConfermare->setAlignment(Qt::AlignCenter);
    txtAlternaStatoConfermaDaConfermare->setAttribute(Qt::WA_TransparentForMouseEvents);
    txtAlternaStatoConfermaDaConfermare->setGeometry(0, 0, 130, 56);
    sbtnComandoAnnullaPrenotazione = Pulsante(lyContenitoreComandi, QString(), 0xFFFFB6C1, 170, 56);
    sbtnTelefona = Pulsante(lyContenitoreComandi, u"Telefona"_s, 0xFFE3F2FD, 100, 56);
    sbtnEMail = Pulsante(lyContenitoreComandi, u"E-mail"_s, 0xFFE3F2FD, 100, 56);
    col->addWidget(lySezioneComandi2);

    txtToccaPerModificare = new QLabel(u"Date di permanenza complessiva"_s, lyContenitoreSezioni);
    txtToccaPerModificare->setAlignment(Qt::AlignCenter);
    txtToccaPerModificare->setStyleSheet(u"color:#606060;"_s);
    col->addWidget(txtToccaPerModificare);

    // The large dates; a tap asks the card to change the days.
    auto* lySezioneDate = Sezione(lyContenitoreSezioni, u"lySezioneDate"_s);
    auto* date = new QHBoxLayout(lySezioneDate);
    date->setContentsMargins(16, 16, 16, 16);
    FDateOrizzontali = new TFrame_Prenotazione_Scheda_DateGrandi(lySezioneDate);
    FDateOrizzontali->setFixedSize(380, 112);
    FDateOrizzontali->FOnClick = [this] {
        if (FOnCmd) FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_ModificaDataDa_o_DataA);
    };
    date->addWidget(FDateOrizzontali, 0, Qt::AlignHCenter);
    col->addWidget(lySezioneDate);

    // Arrival and departure.
    lySezionePulsanti = Sezione(lyContenitoreSezioni, u"lySezionePulsanti"_s);
    lySezionePulsanti->setFixedHeight(60);
    auto* pulsanti = new QHBoxLayout(lySezionePulsanti);
    pulsanti->setContentsMargins(0, 0, 0, 0);
    lySezionePulsanti_Centro = new QWidget(lySezionePulsanti);
    // Room for both buttons and the gap between them: 105 + 8 + 105 = 218. DisponiComandi sets the
    // width again for the buttons on show.
    lySezionePulsanti_Centro->setFixedSize(218, 56);
    auto* centro = new QHBoxLayout(lySezionePulsanti_Centro);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(8);
    sbtnComandoCheckIn = Pulsante(lySezionePulsanti_Centro, QString(), 0xFF1E90FF, 105, 52);
    sbtnComandoCheckOut = Pulsante(lySezionePulsanti_Centro, QString(), 0xFF87CEFA, 105, 52);
    // Turns the dark text white for the stronger blue. The searched text must match the one
    // written in Pulsante letter for letter; if that style is reworded, the replacement finds
    // nothing and the label stays dark.
    sbtnComandoCheckIn->setStyleSheet(sbtnComandoCheckIn->styleSheet().replace(u"color:#202020"_s, u"color:#FFFFFF"_s));
    centro->addWidget(sbtnComandoCheckIn);
    centro->addWidget(sbtnComandoCheckOut);
    pulsanti->addWidget(lySezionePulsanti_Centro, 0, Qt::AlignHCenter);
    col->addWidget(lySezionePulsanti);

    // The spots of the booking on one day.
    lySezioneElencoCelle = Sezione(lyContenitoreSezioni, u"lySezioneElencoCelle"_s);
    // The section starts empty, with its height already reserved. The grid and the layout that
    // holds it are made by MostraPO when the first booking is shown.
    lySezioneElencoCelle->setFixedHeight(280);
    col->addWidget(lySezioneElencoCelle);
    col->addStretch(1);

    // The delete popup, over the tab.
    crPopupDelete = new QWidget(this);
    crPopupDelete->setObjectName(u"crPopupDelete"_s);
    crPopupDelete->setAttribute(Qt::WA_StyledBackground, true);
    crPopupDelete->setStyleSheet(u"#crPopupDelete{background:#FFFFFF;border:1px solid #C8C8C8;border-radius:8px;}"_s);
    auto* pop = new QVBoxLayout(crPopupDelete);
    auto* intest = new QLabel(u"Conferma"_s, crPopupDelete);
    intest->setAlignment(Qt::AlignCenter);
    intest->setStyleSheet(u"background:#D32F2F;color:white;font-weight:bold;padding:6px;border-radius:4px;"_s);
    pop->addWidget(intest);
    // Adds one entry to the popup and stores the new button in the member passed by reference. An
    // empty note adds no label, as for the closing entry. The lambda is used only inside the
    // constructor, so capturing by reference is sound.
    const auto voce = [&](QPushButton*& a_b, const QString& a_testo, const QString& a_nota) {
        a_b = new QPushButton(a_testo, crPopupDelete);
        a_b->setCursor(Qt::PointingHandCursor);
        a_b->setStyleSheet(u"QPushButton{text-align:left;border:none;font-size:14px;padding:4px;} QPushButton:disabled{color:#B0B0B0;}"_s);
        pop->addWidget(a_b);
        if (!a_nota.isEmpty()) {
            auto* n = new QLabel(a_nota, crPopupDelete);
            n->setStyleSheet(u"color:#808080;font-size:11px;padding-left:4px;"_s);
            // Wrapped within the menu's width, never cut at its edge.
            n->setWordWrap(true);
            pop->addWidget(n);
        }
    };
    voce(sbtnPopup_Annulla, u"Annulla la prenotazione"_s, u"Conserva i dati del cliente e i pagamenti."_s);
    voce(sbtnPopup_Delete, u"Elimina la prenotazione"_s, u"Elimina anche i dati del cliente e i pagamenti."_s);
    auto* sep = new QWidget(crPopupDelete);
    sep->setFixedHeight(1);
    sep->setStyleSheet(u"background:#DDDDDD;"_s);
    pop->addWidget(sep);
    voce(sbtnPopupAdd_Cancel, u"Chiudi questo menu"_s, QString());
    crPopupDelete->hide();

    connect(sbtnConfermaPrenotazione, &QPushButton::clicked, this, [this] { ConfermaPrenotazione_AvviaDaUI(); });
    connect(sbtnComandoCheckIn, &QPushButton::clicked, this, [this] { CheckIn_AvviaDaUI(); });
    connect(sbtnComandoCheckOut, &QPushButton::clicked, this, [this] { CheckOut_AvviaDaUI(); });
    connect(sbtnComandoAnnullaPrenotazione, &QPushButton::clicked, this, [this] { PopupDelete_AvviaDaUI(); });
    connect(sbtnPopupAdd_Cancel, &QPushButton::clicked, this, [this] { PopupDelete_Chiudi_AvviaDaUI(); });
    connect(sbtnPopup_Annulla, &QPushButton::clicked, this, [this] { AnnullaPrenotazione_AvviaDaUI(); });
    connect(sbtnPopup_Delete, &QPushButton::clicked, this, [this] { Elimina_Conferma(); });
    connect(sbtnTelefona, &QPushButton::clicked, this, [this] { Telefono_AvviaDaUI(); });

    // The default way to call. An owner may replace the function, for example to receive the
    // number without starting a call; an empty function makes the tap do nothing.
    FTelefona = [](const QString& a_numero) { (void)TPhoneHelper::Call_Or_ShowMessage(QString(), a_numero); };
    // These two come last because they touch widgets made above, the date view and the popup among
    // them. ClearView also reports through Opaco, which is silent here since no callback has been
    // assigned yet.
    Traduci();
    ClearView();
}

// The controller refers to a widget owned by this tab. It gets its notice here while that widget
// still exists; the unique_ptr then releases it, and only afterwards does the QWidget base destroy
// the children.
TFrame_Prenotazione_Scheda_Phone_TabStato::~TFrame_Prenotazione_Scheda_Phone_TabStato() {
    if (FBtnCtrl_Ospite_SezioneSuperiore) FBtnCtrl_Ospite_SezioneSuperiore->PrimaDiChiamareFree();
}

// Sets the fixed captions. The title depends on the booking's state, so it is only emptied here
// and written by MostraPO; this is why Aggiorna calls Traduci before showing the booking.
void TFrame_Prenotazione_Scheda_Phone_TabStato::Traduci() {
    txtTitolo->clear();
    txtEtichettaPagamento->setText(u"Pagamento"_s);
    txtEtichettaSpazi->setText(u"Spazi"_s);
    sbtnComandoCheckIn->setText(u"Arrivo"_s);
    sbtnComandoCheckOut->setText(u"Partenza"_s);
    sbtnComandoAnnullaPrenotazione->setText(u"Elimina prenotazione"_s);
    FDateOrizzontali->Traduci();
}

// Without a dialog service the answer counts as No, so no state change or deletion goes ahead
// unasked.
bool TFrame_Prenotazione_Scheda_Phone_TabStato::Chiedi(const QString& a_testo) {
    auto d = TDialogService::Get();
    return d && d->ChiediSiNo(a_testo);
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::Mostra(const QString& a_testo) {
    if (auto d = TDialogService::Get()) d->MostraMessaggio(a_testo);
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::Opaco(bool a_mostra) {
    if (FOnOpaqueScreen) FOnOpaqueScreen(a_mostra);
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::Modificato() {
    if (FOnPOStatoModificato) FOnPOStatoModificato();
}

// Switches the tab to another booking, or to none with null. The pointer is kept as it is and
// never deleted here, so the booking must stay alive until Aggiorna is called again. The flags are
// cleared so that a command begun on the previous booking does not block the same command on this
// one, and DisponiComandi runs last because it reads the new FPO.
void TFrame_Prenotazione_Scheda_Phone_TabStato::Aggiorna(TPrenotazione* a_po) {
    Traduci();
    FPO = a_po;
    FCheckIn_InCorso = false;
    FCheckOut_InCorso = false;
    FAnnullaPrenotazione_InCorso = false;
    FAnnullaPrenotazione_Popup_Timer = false;
    ChiudiPopupDelete();
    if (FPO)
        MostraPO();
    else
        ClearView();
    DisponiComandi();
}

// Empties the widgets and closes the popup, but leaves FPO and the command buttons as they are. To
// let go of a booking, call Aggiorna with null, which comes through here as well. The grid is
// tested because it does not exist before the first booking is shown.
void TFrame_Prenotazione_Scheda_Phone_TabStato::ClearView() {
    vsb->verticalScrollBar()->setValue(0);
    txtNome->clear();
    txtNomeRiga2->clear();
    txtOspite_Pagamento->clear();
    txtOspite_Spazi->clear();
    FDateOrizzontali->Aggiorna(nullptr);
    ChiudiPopupDelete();
    if (FView_GridResourcesPerSpot) FView_GridResourcesPerSpot->Clear();
}

// Copies the booking into the widgets. It dereferences FPO at once, so it may be called only when
// a booking is set, as Aggiorna does.
void TFrame_Prenotazione_Scheda_Phone_TabStato::MostraPO() {
    const TPrenotazione& po = *FPO;
    txtNome->setText(NomeOspite(po));
    txtNomeRiga2->setText(TPrenotazione_DisplayText_Helper::GetText_OspiteTipo_e_NumeroAdultiEMinori(po));
    txtOspite_Pagamento->setText(po.Pagato ? u"Pagato"_s : u"Da pagare"_s);
    // The three counts are filled in by the call. Past cells are left out of the figure: with 2
    // past, 1 current and 3 future cells the label reads 4.
    int32_t passato = 0, corrente = 0, futuro = 0;
    po.PosizioniSullaSpiaggia()->GetNumeroDiCelleCorrentiOFuture(passato, corrente, futuro);
    txtOspite_Spazi->setText(QString::number(corrente + futuro));
    QString titolo;
    uint32_t colore = 0xFF000000;
    // A state not listed leaves the title empty and the colour black. Only the opaque colour part
    // reaches the style sheet, as in Pulsante.
    switch (po.Stato()) {
    case TPOTipo_Enum::POTipo_Prenotazione: titolo = u"Prenotazione"_s; break;
    case TPOTipo_Enum::POTipo_Occupazione: titolo = u"Ingresso eseguito"_s; break;
    case TPOTipo_Enum::POTipo_Prenotazione_Annullata: titolo = u"Prenotazione annullata"_s, colore = 0xFFFF0000; break;
    case TPOTipo_Enum::POTipo_Occupazione_Terminata: titolo = u"Uscita eseguita"_s, colore = 0xFFA9A9A9; break;
    case TPOTipo_Enum::POTipo_Prenotazione_InAttesa: titolo = u"Da confermare"_s, colore = 0xFFFFA500; break;
    default: break;
    }
    txtTitolo->setText(titolo);
    txtTitolo->setStyleSheet(u"font-size:22px;font-weight:bold;color:%1;"_s.arg(QColor::fromRgba(colore).name()));
    FDateOrizzontali->Aggiorna(FPO);
    FView_ColorId->SetColorId(po.ColorId);
    // Made once and reused for later bookings. The layout is created in the same branch because a
    // widget can hold only one; after that, Prepare alone changes the contents.
    if (!FView_GridResourcesPerSpot) {
        FView_GridResourcesPerSpot = new TFrame_Grid_Resources_RowSpots_ColumnOneDay(lySezioneElencoCelle);
        auto* l = new QVBoxLayout(lySezioneElencoCelle);
        l->setContentsMargins(8, 0, 8, 0);
        l->addWidget(FView_GridResourcesPerSpot);
    }
    FView_GridResourcesPerSpot->Prepare(FPO);
}

// Arrival is allowed for a booking, confirmed or on hold, on any day of the stay, both ends
// included. DateOf drops the time of day, so for a stay from day 10 at 15:00 to day 12 at 9:00 the
// guard holds on the whole of days 10, 11 and 12, and fails on days 9 and 13.
bool TFrame_Prenotazione_Scheda_Phone_TabStato::PuoiArrivo() const {
    if (!FPO) return false;
    const TPOTipo_Enum s = FPO->Stato();
    if (s != TPOTipo_Enum::POTipo_Prenotazione && s != TPOTipo_Enum::POTipo_Prenotazione_InAttesa) return false;
    const TDateTime oggi = TClock::Today();
    return oggi >= DateOf(FPO->DataOraDa()) && oggi <= DateOf(FPO->DataOraA());
}

bool TFrame_Prenotazione_Scheda_Phone_TabStato::PuoiPartenza() const {
    return FPO && FPO->Stato() == TPOTipo_Enum::POTipo_Occupazione;
}

// A booking can be cancelled before arrival or during the stay. One already cancelled or concluded
// cannot, which also removes the button that opens the delete popup.
bool TFrame_Prenotazione_Scheda_Phone_TabStato::PuoiAnnullare() const {
    if (!FPO) return false;
    const TPOTipo_Enum s = FPO->Stato();
    return s == TPOTipo_Enum::POTipo_Prenotazione || s == TPOTipo_Enum::POTipo_Prenotazione_InAttesa ||
           s == TPOTipo_Enum::POTipo_Occupazione;
}

bool TFrame_Prenotazione_Scheda_Phone_TabStato::PuoiTelefonare() const {
    return FPO && !FPO->OspiteTelefono().isEmpty();
}

// Recomputes which commands are visible from the booking's present state. It must run after each
// change of state or of booking, since the buttons do not follow the state by themselves.
void TFrame_Prenotazione_Scheda_Phone_TabStato::DisponiComandi() {
    int x = 0;
    // Puts a button at the next free place with 4 pixels on each side and moves x on. For a
    // booking on hold with a phone number, the widths 130, 170 and 100 give the positions 4, 142
    // and 320, and x ends at 424, the width of the container. A button that is left out takes no
    // space.
    const auto colloca = [&](QPushButton* a_b) {
        a_b->setVisible(true);
        a_b->setEnabled(true);
        a_b->move(x + 4, 2);
        x += 4 + a_b->width() + 4;
    };
    // The zero is only a filler for when there is no booking; both comparisons below test FPO
    // first, so it never selects a branch.
    const TPOTipo_Enum stato = FPO ? FPO->Stato() : TPOTipo_Enum(0);
    if (FPO && stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa) {
        txtAlternaStatoConfermaDaConfermare->setText(u"Cambia stato in\nConfermata"_s);
        colloca(sbtnConfermaPrenotazione);
    } else if (FPO && stato == TPOTipo_Enum::POTipo_Prenotazione) {
        txtAlternaStatoConfermaDaConfermare->setText(u"Cambia stato in\nDa confermare"_s);
        colloca(sbtnConfermaPrenotazione);
    } else {
        txtAlternaStatoConfermaDaConfermare->clear();
        sbtnConfermaPrenotazione->setEnabled(false);
        sbtnConfermaPrenotazione->setVisible(false);
    }
    if (PuoiAnnullare())
        colloca(sbtnComandoAnnullaPrenotazione);
    else
        sbtnComandoAnnullaPrenotazione->setVisible(false);
    if (PuoiTelefonare())
        colloca(sbtnTelefona);
    else
        sbtnTelefona->setVisible(false);
    sbtnEMail->setVisible(false);
    // With no button placed x is still 0, and the container keeps a width of 1.
    lyContenitoreComandi->setFixedWidth(std::max(x, 1));

    // The two guards require different states, so at most one of these buttons shows. The inner
    // strip shrinks to that button's width, 105, which keeps it centred; with neither, the whole
    // section is hidden and its height is given back to the column.
    const bool arrivo = PuoiArrivo(), partenza = PuoiPartenza();
    lySezionePulsanti_Centro->setFixedWidth(arrivo && partenza ? 218 : arrivo ? sbtnComandoCheckIn->width() : sbtnComandoCheckOut->width());
    sbtnComandoCheckIn->setVisible(arrivo);
    sbtnComandoCheckOut->setVisible(partenza);
    lySezionePulsanti->setVisible(arrivo || partenza);
    lyContenitoreSezioni->adjustSize();
}

// --- confirm or put on hold ---

void TFrame_Prenotazione_Scheda_Phone_TabStato::ConfermaPrenotazione_AvviaDaUI() {
    // The flag is raised before the timer starts and stays up until the question is settled, so a
    // second tap during the wait or the dialog is ignored.
    if (FConfermaPrenotazione_InCorso || !FPO) return;
    if (FPO->Stato() != TPOTipo_Enum::POTipo_Prenotazione && FPO->Stato() != TPOTipo_Enum::POTipo_Prenotazione_InAttesa) return;
    FConfermaPrenotazione_InCorso = true;
    TTimerOneShot::Start(120, this, [this] { ConfermaPrenotazione_Esegui_ChiediConferma(); });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::ConfermaPrenotazione_Esegui_ChiediConferma() {
    // Each way out passes through this lambda. An exit without it would leave the flag raised, and
    // the button would ignore later taps.
    const auto fine = [this] {
        FConfermaPrenotazione_InCorso = false;
        DisponiComandi();
    };
    if (!FPO) return fine();
    const TPOTipo_Enum stato = FPO->Stato();
    QString domanda;
    if (stato == TPOTipo_Enum::POTipo_Prenotazione)
        domanda = u"Modificare lo stato della prenotazione ?\n\n  Da: Prenotazione\n   a: Prenotazione da confermare"_s;
    else if (stato == TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
        domanda = u"Confermare la prenotazione ?"_s;
    else
        return fine();
    if (!Chiedi(domanda)) return fine();
    // The booking may have been replaced or removed while the question was open, so the pointer is
    // tested again and the state is read afresh instead of trusting the value taken before. The
    // switch works both ways: a confirmed booking goes on hold, one on hold is confirmed.
    if (!FPO) return fine();
    if (FPO->Stato() == TPOTipo_Enum::POTipo_Prenotazione)
        FPO->RimuoviConferma();
    else if (FPO->Stato() == TPOTipo_Enum::POTipo_Prenotazione_InAttesa)
        FPO->Conferma();
    // The flag is lowered and the buttons are rearranged before the card is told, so a handler
    // that calls back into this tab finds it already settled.
    fine();
    Modificato();
}

// --- arrival and departure ---

void TFrame_Prenotazione_Scheda_Phone_TabStato::CheckIn_AvviaDaUI() {
    if (FCheckIn_InCorso || !PuoiArrivo()) return;
    FCheckIn_InCorso = true;
    TTimerOneShot::Start(40, this, [this] { CheckIn_Esegui_ChiediConferma(); });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::CheckIn_Esegui_ChiediConferma() {
    const auto fine = [this] {
        FCheckIn_InCorso = false;
        DisponiComandi();
    };
    if (!PuoiArrivo()) return fine();
    // The guard is asked again after the answer, because the booking or the day may have changed
    // while the dialog was open. It also guarantees that FPO is not null on the next line.
    if (!Chiedi(u"Si desidera registrare l'ingresso ?"_s) || !PuoiArrivo()) return fine();
    FPO->Occupa();
    fine();
    Modificato();
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::CheckOut_AvviaDaUI() {
    if (FCheckOut_InCorso || !PuoiPartenza()) return;
    FCheckOut_InCorso = true;
    TTimerOneShot::Start(50, this, [this] { CheckOut_Esegui_ChiediConferma(); });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::CheckOut_Esegui_ChiediConferma() {
    const auto fine = [this] {
        FCheckOut_InCorso = false;
        DisponiComandi();
    };
    // This guard has to come before the refusal check, which dereferences FPO.
    if (!PuoiPartenza()) return fine();
    // A stay that has not begun is cancelled, not concluded: asked before the question.
    const QString rifiuto = TPrenotazione_Conclusione::Rifiuto(*FPO);
    if (!rifiuto.isEmpty()) {
        Mostra(rifiuto);
        return fine();
    }
    if (!Chiedi(u"Si desidera registrare l'uscita ?"_s) || !PuoiPartenza()) return fine();
    FPO->ConcludiOccupazione();
    fine();
    Modificato();
}

// --- the delete popup: cancel or delete ---

bool TFrame_Prenotazione_Scheda_Phone_TabStato::PopupDeleteVisibile() const { return crPopupDelete->isVisible(); }

// The flag covers only the short wait before opening, and is lowered just before the popup
// appears. Repeated taps within the wait therefore open it once.
void TFrame_Prenotazione_Scheda_Phone_TabStato::PopupDelete_AvviaDaUI() {
    if (FAnnullaPrenotazione_Popup_Timer) return;
    FAnnullaPrenotazione_Popup_Timer = true;
    TTimerOneShot::Start(60, this, [this] {
        FAnnullaPrenotazione_Popup_Timer = false;
        ApriPopupDelete();
    });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::ApriPopupDelete() {
    if (crPopupDelete->isVisible()) crPopupDelete->hide();
    // Annulla follows the cancel guard as it stands at opening, while Elimina stays available
    // whatever the state.
    sbtnPopup_Annulla->setEnabled(PuoiAnnullare());
    // Wide enough for each note on one line, within the tab.
    crPopupDelete->setFixedWidth(std::max(240, std::min(300, width() - 16)));
    crPopupDelete->adjustSize();
    crPopupDelete->move((width() - crPopupDelete->width()) / 2, std::max(0, (height() - crPopupDelete->height()) / 2));
    crPopupDelete->raise();
    crPopupDelete->show();
    // Undoes what ChiudiPopupDelete set; otherwise a reopened popup would be visible but deaf to
    // taps.
    crPopupDelete->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::ChiudiPopupDelete() {
    if (crPopupDelete->isVisible()) {
        if (QWidget* f = focusWidget()) f->clearFocus();
        crPopupDelete->hide();
        crPopupDelete->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        crPopupDelete->lower();
    }
    // Outside the test on purpose of effect: the opaque screen is lifted even when the popup was
    // already hidden, so every call ends with the cover off.
    Opaco(false);
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::ChiudiTuttiIPopup() {
    sbtnPopupAdd_Cancel->clearFocus();
    ChiudiPopupDelete();
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::PopupDelete_Chiudi_AvviaDaUI() {
    TTimerOneShot::Start(60, this, [this] { ChiudiPopupDelete(); });
}

// Closes the popup before asking, so the question does not appear with the menu still open behind
// it. The flag stays up across both the wait and the question, and is lowered by the lambda in the
// next method.
void TFrame_Prenotazione_Scheda_Phone_TabStato::AnnullaPrenotazione_AvviaDaUI() {
    if (FAnnullaPrenotazione_InCorso || !PuoiAnnullare()) return;
    FAnnullaPrenotazione_InCorso = true;
    TTimerOneShot::Start(50, this, [this] {
        if (QWidget* f = focusWidget()) f->clearFocus();
        ChiudiPopupDelete();
        AnnullaPrenotazione_Esegui_ChiediConferma();
    });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::AnnullaPrenotazione_Esegui_ChiediConferma() {
    const auto fine = [this] {
        FAnnullaPrenotazione_InCorso = false;
        DisponiComandi();
    };
    if (!PuoiAnnullare()) return fine();
    QString domanda = Format(u"Si desidera annullare la prenotazione %s ?"_s, {FPO->Codice});
    // During a stay the question gains a warning, since cancelling frees the days already spent
    // while Partenza keeps them occupied.
    if (FPO->Stato() == TPOTipo_Enum::POTipo_Occupazione)
        domanda += u"\n\nUtilizzando \"Elimina\" i giorni trascorsi verranno resi disponibili.\n"
                   u"Utilizzando \"Partenza\" i giorni trascorsi verranno mantenuti occupati.\n"_s;
    if (!Chiedi(domanda) || !PuoiAnnullare()) return fine();
    FPO->AnnullaPrenotazione();
    fine();
    Modificato();
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::Elimina_Conferma() {
    TTimerOneShot::Start(60, this, [this] {
        if (QWidget* f = focusWidget()) f->clearFocus();
        ChiudiPopupDelete();
        if (!FPO) return;
        // The id is copied before the question opens. The deletion then concerns the booking named
        // in the text, even if FPO points elsewhere by the time the answer comes.
        const QString id = FPO->Id;
        const QString domanda = Format(u"Si desidera eliminare la prenotazione: %s, ospite: %s ?\n\n"
                                       u"Eliminare una prenotazione significa eliminare i dati, ad esempio i dati dei pagamenti."_s,
                                       {FPO->Codice, NomeOspite(*FPO)});
        if (Chiedi(domanda)) Elimina_SenzaConferma_AvviaTask(id);
    });
}

// Covers the screen until the deletion reports back. The missing function is tested before the
// cover goes up, because only the callback takes it down again; whoever supplies FElimina must
// therefore call it on failure too.
void TFrame_Prenotazione_Scheda_Phone_TabStato::Elimina_SenzaConferma_AvviaTask(const QString& a_id) {
    if (!FElimina) return;
    Opaco(true);
    FElimina(a_id, [this](bool a_eliminata, const QString& a_messaggio) {
        Opaco(false);
        if (!a_eliminata) {
            // The booking is still stored: the card stays open on it.
            Mostra(u"Errore:\n"_s + a_messaggio);
            return;
        }
        if (FOnCmd) {
            // The order counts: the owner first learns that the booking is gone, then is told to
            // close without saving, so that the card does not try to store a deleted booking.
            FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_PO_Eliminata);
            FOnCmd(TSchedaPrenotazione_ComandoEnum::spc_Chiudi_Senza_Salvare);
        }
    });
}

void TFrame_Prenotazione_Scheda_Phone_TabStato::Telefono_AvviaDaUI() {
    if (!PuoiTelefonare()) return;
    // The number is copied at the tap, so the delayed call goes to the guest who was on show then
    // and does not need FPO any more.
    const QString numero = FPO->OspiteTelefono();
    TTimerOneShot::Start(50, this, [this, numero] {
        if (FTelefona) FTelefona(numero);
    });
}

// Choosing the colour already set changes nothing and sends no notice. This also keeps MostraPO
// quiet should SetColorId report the value it is given, since that value is the booking's own.
void TFrame_Prenotazione_Scheda_Phone_TabStato::ColoreScelto(int32_t a_colorId) {
    if (!FPO || FPO->ColorId == a_colorId) return;
    FPO->ColorId = a_colorId;
    Modificato();
}

// Keeps an open popup centred when the tab changes size. A hidden one needs nothing, as
// ApriPopupDelete works out the position each time it opens.
void TFrame_Prenotazione_Scheda_Phone_TabStato::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    if (crPopupDelete->isVisible())
        crPopupDelete->move((width() - crPopupDelete->width()) / 2, std::max(0, (height() - crPopupDelete->height()) / 2));
}
