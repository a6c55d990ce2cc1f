/*
 * Edits one resource (name, code, quantity, picture) on a copy and also builds the two resource
 * lists, one for managing and one for choosing. ImpostaModello clones the resource and
 * ModelloInView fills the fields. Save and cancel both go through a timer to Chiudi, which on
 * saving validates into the copy, then copies that into the original and reports the close. Flags
 * for the pending click, the opening animation and the close already sent keep Chiudi from running
 * twice or too early. On a failed save the page stays open with a message and the original is
 * untouched.
 */
#include "UI/Catalogo/Frame_Risorse_AddEdit_Unit.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "Foundation/ButtonClick_AndFmxUtils_Unit.h"
#include "Modelli/Catalogo/Calvexa_Risorse_Unit.h"
#include "UI/Catalogo/Catalogo_Intestazione_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/Frame_SelezionaImmagine_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/ListView_Row_ViewModel_Helper_Unit.h"
#include "UI/Kit/TFrame_Separatore_TestoELineaOrizzontale_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "App/Risorse_ViewRepository_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/TValidazioneEditazione_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Risorse_AddEdit_Unit_detail {

QLineEdit* Edit(QWidget* a_parent, const QString& a_name) {
    auto* e = new QLineEdit(a_parent);
    e->setObjectName(a_name);
    e->setMinimumHeight(34);
    e->setStyleSheet(u"QLineEdit { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 8px; font-size: 15px; background: white; }"
                     u"QLineEdit:focus { border-color: #1E90FF; }"_s);
    return e;
}

// Shared by both lists so that their rows look the same; a view without a row controller keeps its
// own sizes.
void MetricheRighe(TFrame_ElencoBasePerAddEdit* a_v) {
    if (TListView_Row_ViewModel_Helper* h = a_v->ListViewRowController()) {
        h->SetTextOffsetY(-16);
        h->SetRowHeight_Default(60);
        h->SetImageHeight(58);
        h->SetTextBold(true);
    }
}

}  // namespace Frame_Risorse_AddEdit_Unit_detail

namespace Frame_Risorse_AddEdit_D = Frame_Risorse_AddEdit_Unit_detail;

TFrame_Risorse_AddEdit::TFrame_Risorse_AddEdit(QWidget* a_owner) : QWidget(a_owner) {
    namespace D = Frame_Risorse_AddEdit_D;
    setObjectName(u"Frame_Risorse_AddEdit"_s);
    // Chiudi sends this id with the close message when no callback is set, so a listener can tell
    // which page closed.
    FUniqueViewId = TQBX_GUIDHelper::NewGUID_AsString();
    // It has to exist before the first ImpostaModello, which clears it without a null test.
    FValidazioneEditazione = std::make_unique<TValidazioneEditazione>();
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Risorse_AddEdit { background: #F4F4F4; }"_s);
    QVBoxLayout* lay = nullptr;

    // The call fills in the layout and both buttons through its arguments, so it must come before
    // the code that uses them.
    tbSuperiore = TKitToolbar::CreaInCima(this, 44, lay, sbtnIndietro, sbtnAnnulla, u"sbtnChiudi_Annulla"_s);
    tbSuperiore->SetColoreLinea(0xFFD0D0D0);
    tbSuperiore->SetTitoloGrassetto();

    tc = new QTabWidget(this);
    tc->setObjectName(u"tc"_s);
    tc->setDocumentMode(true);
    tc->setStyleSheet(u"QTabBar::tab { border: none; background: transparent; padding: 8px 18px; font-size: 14px; color: #505050; }"
                      u"QTabBar::tab:selected { color: #1452A2; border-bottom: 2px solid #1452A2; }"_s);
    lay->addWidget(tc, 1);

    // "Nome": name, quantity, picture.
    auto* sb = new QScrollArea(tc);
    sb->setObjectName(u"sbNome"_s);
    sb->setWidgetResizable(true);
    sb->setFrameShape(QFrame::NoFrame);
    auto* tiNome = new QWidget(sb);
    tiNome->setObjectName(u"tiNome"_s);
    tiNome->setStyleSheet(u"#tiNome { background: white; }"_s);
    auto* pl = new QVBoxLayout(tiNome);
    pl->setContentsMargins(16, 10, 16, 14);
    pl->setSpacing(6);
    FView_Intestazione_Nome = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Nome);
    edtNome = D::Edit(tiNome, u"edtNome"_s);
    pl->addWidget(edtNome);
    FView_Intestazione_Quantita = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Quantita);
    edtQuantita = D::Edit(tiNome, u"edtQuantita"_s);
    // This is only a hint for the on-screen keyboard. Other text can still be typed or pasted, so
    // the quantity is passed on as text and checked when saving.
    edtQuantita->setInputMethodHints(Qt::ImhDigitsOnly);
    pl->addWidget(edtQuantita);
    FView_Intestazione_Immagine = Catalogo_CreaIntestazione(tiNome);
    pl->addWidget(FView_Intestazione_Immagine);
    FView_SelezionaImmagine = new TFrame_SelezionaImmagine(tiNome);
    FView_SelezionaImmagine->setObjectName(u"SelezionaImmagine"_s);
    FView_SelezionaImmagine->SetConsentiSelezionaImmagineLongTap(true);
    FView_SelezionaImmagine->SetSelezionaImmagineLongTap_Percorso(TCalvexaPathHelper::GetFolder_Bundle_Immagini_Risorse());
    FView_SelezionaImmagine->setFixedHeight(300);
    pl->addWidget(FView_SelezionaImmagine);
    pl->addStretch(1);
    sb->setWidget(tiNome);
    tc->addTab(sb, QString());

    // "Codice": the short code printed on the furnishings grid.
    auto* tiCodice = new QWidget(tc);
    tiCodice->setObjectName(u"tiCodice"_s);
    tiCodice->setStyleSheet(u"#tiCodice { background: #E8E8E8; }"_s);
    auto* cl = new QVBoxLayout(tiCodice);
    cl->setContentsMargins(16, 16, 16, 16);
    cl->setSpacing(10);
    auto* card = new QWidget(tiCodice);
    card->setObjectName(u"rCodice"_s);
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(u"#rCodice { background: #FAFAFA; border-radius: 6px; }"_s);
    auto* kl = new QVBoxLayout(card);
    kl->setContentsMargins(12, 10, 12, 12);
    auto* lblCodice = new QLabel(card);
    lblCodice->setObjectName(u"lblCodice"_s);
    lblCodice->setStyleSheet(u"color: #303030; font-size: 13px; font-weight: bold;"_s);
    kl->addWidget(lblCodice);
    edtCodice = D::Edit(card, u"edtCodice"_s);
    // The limit comes from the logic class that also writes the code into the model, so the field
    // and the rule share one constant.
    edtCodice->setMaxLength(TRisorsa_AddEdit_Logic::kCodiceMaxLength);
    kl->addWidget(edtCodice);
    cl->addWidget(card);
    lblCodiceNota = new QLabel(tiCodice);
    lblCodiceNota->setObjectName(u"lblCodiceNota"_s);
    lblCodiceNota->setWordWrap(true);
    lblCodiceNota->setMargin(10);
    lblCodiceNota->setStyleSheet(u"background: #FFF5B0; color: #404040; border-radius: 6px; font-size: 13px;"_s);
    cl->addWidget(lblCodiceNota);
    cl->addStretch(1);
    tc->addTab(tiCodice, QString());

    sbtnIndietro->setText(TTraduci::Id(91));
    sbtnAnnulla->setText(TTraduci::Id(92));
    tbSuperiore->Titolo()->setText(u"Risorsa"_s);
    edtNome->setPlaceholderText(u"Nome"_s);
    FView_Intestazione_Nome->Aggiorna(u"Nome"_s);
    FView_Intestazione_Quantita->Aggiorna(u"Quantità"_s);
    FView_Intestazione_Immagine->Aggiorna(u"Icona"_s);
    // The indexes follow the order of the addTab calls above, where the tabs were added without a
    // title. A tab inserted before these would shift them.
    tc->setTabText(0, u"Nome"_s);
    tc->setTabText(1, u"Codice"_s);
    lblCodice->setText(u"Codice"_s);
    lblCodiceNota->setText(u"Usare un codice molto corto, ad esempio uno o due caratteri.\n\nIl codice viene stampato nella griglia arredi."_s);
    tc->setCurrentIndex(0);

    connect(sbtnIndietro, &QToolButton::clicked, this, [this] { sbtnIndietroClick(); });
    connect(sbtnAnnulla, &QToolButton::clicked, this, [this] { sbtnChiudi_AnnullaClick(); });
    connect(edtNome, &QLineEdit::returnPressed, edtNome, [this] { edtNome->clearFocus(); });
}

TFrame_Risorse_AddEdit::~TFrame_Risorse_AddEdit() { PrimaDiChiamareFree(); }

void TFrame_Risorse_AddEdit::ImpostaModello(TObject* a_modello) {
    CheckMainThread();
    // An object of another type becomes null here; there is then no copy, and both
    // PuoiSalvareViewNelModello and SalvaViewNelModello return false.
    FModel_Originale_Weak = dynamic_cast<TRisorsa*>(a_modello);
    FModel_Copia.reset();
    if (FModel_Originale_Weak) FModel_Copia = FModel_Originale_Weak->DeepClone();
    // A page used again for another resource must be able to close again, and the messages of the
    // previous one must not come back.
    FEventoOnClose_Invocato = false;
    FValidazioneEditazione->Clear();
    ModelloInView();
}

void TFrame_Risorse_AddEdit::ModelloInView() {
    if (!FModel_Copia) {
        edtQuantita->clear();
        return;
    }
    // The logic class turns the model into the texts of the fields; ScriviNellaCopia is its
    // counterpart when saving.
    const TRisorsa_AddEdit_Valori v = TRisorsa_AddEdit_Logic::DaModello(FModel_Copia.get());
    edtNome->setText(v.Nome);
    edtCodice->setText(v.Codice);
    edtQuantita->setText(v.Quantita);
    FView_SelezionaImmagine->ImpostaEsistente(FModel_Copia->RisolviImageName(), FModel_Copia->Bitmap(), FModel_Copia->Colore());
}

// Answers by a trial run: code and quantity are written into a throwaway resource with its own
// error list, so neither the copy nor the messages kept for the user change. The name is replaced
// by "-", so what is typed there doesn't affect the answer.
bool TFrame_Risorse_AddEdit::PuoiSalvareViewNelModello() {
    if (!FModel_Copia) return false;
    TRisorsa prova;
    TValidazioneEditazione errori;
    return TRisorsa_AddEdit_Logic::ScriviNellaCopia(&prova, {u"-"_s, edtCodice->text(), edtQuantita->text()}, errori);
}

// Writes the fields into the copy first and deals with the picture after that. If the picture
// fails, the copy already holds the new texts, but the original has not been touched and the next
// attempt writes them again.
bool TFrame_Risorse_AddEdit::SalvaViewNelModello() {
    FValidazioneEditazione->Clear();
    if (!FModel_Copia) return false;
    if (!TRisorsa_AddEdit_Logic::ScriviNellaCopia(FModel_Copia.get(), {edtNome->text(), edtCodice->text(), edtQuantita->text()},
                                                  *FValidazioneEditazione))
        return false;
    QString immagine;
    uint32_t colore = 0;
    // The file name is derived from the resource's id. The last two arguments bring back the image
    // name and colour, which are stored below only after success.
    if (!FView_SelezionaImmagine->Salva_o_Elimina_Immagine(TRisorsa::GeneraNomeImmaginePerCartellaDocumenti(FModel_Copia->RisorsaId()),
                                                          256, 256, immagine, colore)) {
        FValidazioneEditazione->Add(TRisorsa_AddEdit_Logic::Messaggio_ImmagineNonSalvata(), 0);
        return false;
    }
    // The bitmap held by the copy goes before the new name and colour are set, so that the old
    // picture can't stay paired with them.
    FModel_Copia->DeallocaBitmap();
    FModel_Copia->SetImageName(immagine);
    FModel_Copia->SetColore(colore);
    return true;
}

void TFrame_Risorse_AddEdit::sbtnIndietroClick() {
    // A tap is dropped while an earlier one of either button waits for its timer, or once the page
    // has been released.
    if (FButtonClickTimerExecuting || FLiberato) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // The flag is cleared before Chiudi runs, so even if closing fails or throws, the buttons
        // react to the next tap. From here on FEventoOnClose_Invocato guards against a second
        // close.
        FButtonClickTimerExecuting = false;
        TUIExceptionGuard::Esegui(u"Risorsa.Salva"_s, [this] { Chiudi(true); });
    });
}

void TFrame_Risorse_AddEdit::sbtnChiudi_AnnullaClick() {
    if (FButtonClickTimerExecuting || FLiberato) return;
    FButtonClickTimerExecuting = true;
    TTimerOneShot::Start(kRitardoPulsanteMs, this, [this] {
        // As with saving, the click ends before the close begins. Cancelling asks nothing and
        // drops the copy with its changes.
        FButtonClickTimerExecuting = false;
        TUIExceptionGuard::Esegui(u"Risorsa.Annulla"_s, [this] { Chiudi(false); });
    });
}

void TFrame_Risorse_AddEdit::Chiudi(bool a_salva) {
    // A tap during the opening animation is ignored, not postponed: its timer has already cleared
    // the click flag, so the user has to tap again.
    if (FAnimazioneDiAperturaInCorso || FEventoOnClose_Invocato) return;
    // Set before saving, so that a second call arriving while the message below is open returns at
    // once.
    FEventoOnClose_Invocato = true;
    // The focus leaves the fields before they are read, and the keyboard goes away for a cancel
    // too.
    TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
    TQBX_VirtualKeyboardUtils::HideVirtualKeyboard();
    if (a_salva) {
        bool ok = false;
        try {
            ok = SalvaViewNelModello();
        } catch (const std::exception& e) {
            FValidazioneEditazione->Add(QString::fromUtf8(e.what()), 0);
        }
        if (!ok) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(FValidazioneEditazione->GetShowMessageText());
            // The close did not take place, so the page must accept another save or cancel.
            FEventoOnClose_Invocato = false;
            return;
        }
        // This is the only place where the original changes, and it is reached only after fields
        // and picture have both been accepted.
        if (FModel_Originale_Weak) FModel_Originale_Weak->CopyFrom(FModel_Copia.get());
    }
    FModel_Copia.reset();
    // The host hears once, either through the callback or through the message, never both. The
    // argument tells it whether the resource was saved.
    if (FOnCloseProc)
        FOnCloseProc(a_salva);
    else
        TViewMessage::SendClose(FUniqueViewId, a_salva);
}

void TFrame_Risorse_AddEdit::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    // Chiudi refuses to run from here until AnimazioneDiAperturaTerminata clears the flag, so an
    // opening must be followed by that call.
    FAnimazioneDiAperturaInCorso = true;
    FButtonClickTimerExecuting = false;
    tc->setCurrentIndex(0);
    // The tabs are out of sight while the page moves in and come back when the animation has
    // ended.
    tc->hide();
}

void TFrame_Risorse_AddEdit::AnimazioneDiAperturaTerminata() {
    FAnimazioneDiAperturaInCorso = false;
    FEventoOnClose_Invocato = false;
    tc->show();
    try {
        // The fields are filled again from the copy, so the page starts from its values each time
        // it opens. A failure here must not keep the page from opening.
        ModelloInView();
    } catch (const std::exception&) {
        // The screen stays partly filled; the copy is untouched.
    }
    // With no name yet, the cursor goes to the name field. The short wait lets the tabs appear
    // first, and visibility is tested again because the page may be hidden by then.
    if (edtNome->text().isEmpty())
        TTimerOneShot::Start(70, this, [this] {
            if (edtNome->isVisible()) edtNome->setFocus();
        });
}

// Releases the copy and lets the child frames free what they hold. The destructor calls it as
// well; the child widgets still exist then, since Qt deletes them only in the base class
// destructor.
void TFrame_Risorse_AddEdit::PrimaDiChiamareFree() {
    if (FLiberato) return;
    FLiberato = true;
    FModel_Originale_Weak = nullptr;
    FModel_Copia.reset();
    // The null test lets this run on members that have not been created.
    for (TFrame_Separatore_TestoELineaOrizzontale* h : {FView_Intestazione_Nome, FView_Intestazione_Quantita, FView_Intestazione_Immagine})
        if (h) h->PrimaDiChiamareFree();
    if (FView_SelezionaImmagine) FView_SelezionaImmagine->PrimaDiChiamareFree();
}

// -------------------------------------------------------------------------------------------------

TFrame_ElencoBasePerAddEdit* TView_Risorse::CreateView(QWidget* a_owner) {
    // The list for managing resources: with an editor factory, adding and deleting allowed. The
    // repository and the factories are passed as unique_ptr, so the frame takes over their
    // ownership.
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Risorse"_s);
    v->SetRepository(std::make_unique<TRisorse_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TRisorse_ViewModel_Factory>());
    v->SetAddEditFactory(std::make_unique<TRisorse_AddEditView_Factory>());
    v->SetItemClick_MessageId(QString());
    v->SetItemClick_ChiudiDopoInvioMessaggio(false);
    v->SetTitolo(u"Risorse"_s);
    v->SetPuoiAggiungere(true);
    v->SetPuoiEliminare(true);
    v->SetColoreToolbar(0xFF1452A2, 0xFFFFFFFF);
    Frame_Risorse_AddEdit_D::MetricheRighe(v);
    return v;
}

// The list for choosing a resource: a tapped row is reported under a_messageId and the list then
// closes. It gets no editor factory, which is why adding and deleting are switched off below.
TFrame_ElencoBasePerAddEdit* TView_Risorse::CreateView_SelezionaRisorsa(QWidget* a_owner, const QString& a_messageId) {
    auto* v = new TFrame_ElencoBasePerAddEdit(a_owner);
    v->setObjectName(u"View_Risorse_Seleziona"_s);
    v->SetRepository(std::make_unique<TRisorse_ViewRepository>());
    v->SetViewModelFactory(std::make_unique<TRisorse_ViewModel_Factory>());
    v->SetItemClick_MessageId(a_messageId);
    v->SetItemClick_ChiudiDopoInvioMessaggio(true);
    v->SetTitolo(u"Seleziona"_s);
    v->SetPuoiAggiungere(false);
    v->SetPuoiEliminare(false);
    v->SetMostraAccessory(false);
    Frame_Risorse_AddEdit_D::MetricheRighe(v);
    return v;
}
