/*
 * Builds the TV settings page in code and moves its values between a settings object and the
 * widgets. Prepare loads the settings from file, or takes defaults, and fills the widgets; Salva
 * reads them back into the same object and writes the file. Both Salva and Annulla end in a short
 * delayed Chiudi, which calls the owner's close callback, and one flag keeps a second request out
 * while that delay runs. Prepare must run before the page is used, because construction alone
 * loads no settings and leaves the beach list unfilled by this class.
 */
#include "UI/TVShow/Frame_Tidora_Cfg_Unit.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/TComboBoxController_Spiagge_Unit.h"
#include "Model/Tidora_Cfg/Tidora_Cfg_Unit.h"

using namespace Qt::StringLiterals;

namespace frame_tidora_cfg_detail {
// The label has no parent yet; the layout it is added to gives it one. The size follows the
// default font: 10 points become 12.
QLabel* Titolo(const QString& a_text) {
    auto* l = new QLabel(a_text);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    l->setFont(f);
    return l;
}

QLabel* Testo(const QString& a_text) {
    auto* l = new QLabel(a_text);
    l->setWordWrap(true);
    return l;
}

// Drops the alpha byte and pads to six hex digits, which a style sheet reads as plain RGB:
// 0xFFF4A460 gives "#f4a460", and 0xFF00000A gives "#00000a" rather than a shorter, invalid
// colour.
QString Css(uint32_t a_argb) { return u"#%1"_s.arg(a_argb & 0xFFFFFFu, 6, 16, QLatin1Char('0')); }
}  // namespace frame_tidora_cfg_detail
using namespace frame_tidora_cfg_detail;

TFrame_Tidora_Cfg::TFrame_Tidora_Cfg(QWidget* a_parent, const TTopologia* a_topologia)
    : QWidget(a_parent), FTopologia(a_topologia) {
    Crea();
}

// This body runs before QWidget deletes its children, so the combo box still exists while the
// controller working on it is told to let go and is destroyed.
TFrame_Tidora_Cfg::~TFrame_Tidora_Cfg() {
    if (FCBController_Spiagge) FCBController_Spiagge->PrimaDiChiamareFree();
    FCBController_Spiagge.reset();
}

// Runs once, from the constructor. Most widgets are created without a parent: adding them to a
// layout or a tab hands them to this frame's widget tree, which deletes them with the frame. The
// member pointers are therefore plain references and must not be deleted separately.
void TFrame_Tidora_Cfg::Crea() {
    // A page over the whole window paints its own background: the window's menu bar never shows
    // through beside its buttons.
    setAutoFillBackground(true);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* annulla = new QPushButton(u"Annulla"_s);
    auto* salva = new QPushButton(u"Salva"_s);
    salva->setObjectName(u"speedbuttonstyle"_s);
    salva->setStyleSheet(u"color: black;"_s);
    auto* titolo = Titolo(u"Tidora"_s);
    titolo->setAlignment(Qt::AlignCenter);
    top->addWidget(annulla);
    top->addWidget(titolo, 1);
    top->addWidget(salva);
    root->addLayout(top);
    Tabs = new QTabWidget();
    root->addWidget(Tabs, 1);

    // Informazioni
    auto* info = new QWidget();
    auto* li = new QVBoxLayout(info);
    li->addWidget(Titolo(u"Che cosa è"_s));
    li->addWidget(Testo(
        u"Calvexa TV è una App che può essere scaricata da Google Play Store, e installata su:\n- un dispositivo "
        u"Android TV collegato ad un qualunque televisore, oppure\n- un televisore Smart TV (in grado di eseguire App "
        u"Android).\n\nMentre attendono all'ingresso, i clienti possono vedere la situazione in tempo reale della "
        u"spiaggia, e scegliere i posti più adatti alle loro esigenze."_s));
    li->addWidget(Titolo(u"Che cosa serve"_s));
    auto* boxes = new QHBoxLayout();
    const QStringList testi = {u"Televisore collegato a dispositivo Android TV\noppure\nTelevisore Smart TV"_s,
                               u"Collegamento WiFi\noppure\ncavo Ethernet"_s,
                               u"App Calvexa\noppure\nApp Calvexa Server\n(questa App)"_s};
    for (int i = 0; i < testi.size(); ++i) {
        auto* f = new QFrame();
        f->setFrameShape(QFrame::StyledPanel);
        auto* lf = new QVBoxLayout(f);
        auto* n = Titolo(QString::number(i + 1));
        n->setAlignment(Qt::AlignCenter);
        lf->addWidget(n);
        auto* t = Testo(testi[i]);
        t->setAlignment(Qt::AlignCenter);
        lf->addWidget(t);
        boxes->addWidget(f);
    }
    li->addLayout(boxes);
    li->addStretch(1);
    Tabs->addTab(info, u"Informazioni"_s);

    // Attivazione
    auto* att = new QWidget();
    auto* la = new QVBoxLayout(att);
    la->addWidget(Titolo(u"Abilita questa App"_s));
    chkWebUpload_Enable = new QCheckBox(u"Abilita Calvexa TV (Mostra la spiaggia sul televisore)"_s);
    la->addWidget(chkWebUpload_Enable);
    la->addWidget(Testo(u"E' necessario abilitare la App Calvexa nel firewall.\n\nQuando viene visualizzata la "
                        u"richiesta di controllo del sistema operativo, premere il pulsante [Si]."_s));
    la->addStretch(1);
    Tabs->addTab(att, u"Attivazione"_s);

    // Contenuto
    auto* cont = new QWidget();
    auto* lc = new QVBoxLayout(cont);
    lc->addWidget(Titolo(u"Quale spiaggia visualizzare"_s));
    lblSelezionaSpiaggia = new QLabel(u"Selezionare una spiaggia"_s);
    lc->addWidget(lblSelezionaSpiaggia);
    cbQualeSpiaggia = new QComboBox();
    lc->addWidget(cbQualeSpiaggia);
    // This box and the beach selector take turns: ModelToScreen shows one or the other, depending
    // on whether the list has beaches.
    rInfo_NoBeach = new QFrame();
    rInfo_NoBeach->setFrameShape(QFrame::StyledPanel);
    auto* lnb = new QVBoxLayout(rInfo_NoBeach);
    lnb->addWidget(Testo(u"Questo Server non contiene una topologia spiaggia.\nUtilizzare la App Calvexa per creare "
                         u"una spiaggia."_s));
    lc->addWidget(rInfo_NoBeach);
    lc->addWidget(Titolo(u"Personalizza i dati da visualizzare"_s));
    chkMostraPosizioneDelMare = new QCheckBox(u"Mostra la posizione del mare"_s);
    chkMostraCodiceDelPostoSpiaggia = new QCheckBox(u"Mostra il codice del posto spiaggia"_s);
    chkMostraDataOraAggiornamento = new QCheckBox(u"Mostra data e ora di aggiornamento"_s);
    lc->addWidget(chkMostraPosizioneDelMare);
    lc->addWidget(chkMostraCodiceDelPostoSpiaggia);
    lc->addWidget(chkMostraDataOraAggiornamento);
    lc->addStretch(1);
    Tabs->addTab(cont, u"Contenuto"_s);

    // Stile
    auto* stile = new QWidget();
    auto* ls = new QVBoxLayout(stile);
    ls->addWidget(Titolo(u"Colore della spiaggia"_s));
    chkColoreSpiaggia_Personalizza = new QCheckBox(u"Personalizza colore della spiaggia"_s);
    ls->addWidget(chkColoreSpiaggia_Personalizza);
    auto* riga = new QHBoxLayout();
    cpColoreSpiaggiaPersonalizzato = new QPushButton(u"Scegli il colore…"_s);
    sbtnBackgroundColor_SetDefault = new QPushButton(u"Predefinito"_s);
    riga->addWidget(cpColoreSpiaggiaPersonalizzato);
    riga->addWidget(sbtnBackgroundColor_SetDefault);
    riga->addStretch(1);
    ls->addLayout(riga);
    ls->addWidget(new QLabel(u"Anteprima"_s));
    rAnteprima = new QFrame();
    // The name is the one ImpostaColore uses in its style sheet selector; if the two differ, the
    // preview gets no colour.
    rAnteprima->setObjectName(u"rAnteprima"_s);
    rAnteprima->setMinimumSize(160, 90);
    ls->addWidget(rAnteprima, 0, Qt::AlignLeft);
    ls->addStretch(1);
    Tabs->addTab(stile, u"Stile"_s);

    // Needs the combo box built above. The list itself is refreshed by Prepare, not here.
    FCBController_Spiagge = std::make_unique<TComboBoxController_Spiagge>(cbQualeSpiaggia, false, false, true, FTopologia);

    QObject::connect(salva, &QPushButton::clicked, this, [this]() { Salva(); });
    QObject::connect(annulla, &QPushButton::clicked, this, [this]() { Annulla(); });
    // The enabling is put off 50 ms, so it runs after the click has been handled. With the frame
    // as context, the timer is dropped if the frame is destroyed first.
    QObject::connect(chkWebUpload_Enable, &QCheckBox::toggled, this,
                     [this](bool) { QTimer::singleShot(50, this, [this]() { AbilitaControlli(); }); });
    QObject::connect(sbtnBackgroundColor_SetDefault, &QPushButton::clicked, this,
                     [this]() { ImpostaColore(kColorePredefinito); });
    QObject::connect(cpColoreSpiaggiaPersonalizzato, &QPushButton::clicked, this, [this]() {
        const QColor c = QColorDialog::getColor(QColor::fromRgba(FColore), this, u"Colore della spiaggia"_s);
        // A cancelled dialog returns an invalid colour, and the current one is kept.
        if (c.isValid()) ImpostaColore(c.rgba());
    });
    // Comes last because it styles both the preview and the colour button, which must exist by
    // now.
    ImpostaColore(kColorePredefinito);
}

// The one place where the current colour changes, so the value to be saved, the preview and the
// stripe on the button stay in step. It does not touch the customise check box, which decides in
// ScreenToModel whether the colour is stored.
void TFrame_Tidora_Cfg::ImpostaColore(uint32_t a_colore) {
    FColore = a_colore;
    rAnteprima->setStyleSheet(u"QFrame#rAnteprima { background-color: %1; border: 1px solid #888; }"_s.arg(Css(a_colore)));
    cpColoreSpiaggiaPersonalizzato->setStyleSheet(u"border-left: 12px solid %1;"_s.arg(Css(a_colore)));
}

// Can be called again on the same frame: the old settings are discarded, and edits not saved go
// with them.
void TFrame_Tidora_Cfg::Prepare() {
    FCfgModel.reset();
    bool exists = false;
    QString danno;
    FCfgModel = TTidora_Cfg_LocalFileHelper::LoadFromFile(exists, danno);
    // A missing file and a failed load end the same way, with a fresh object holding the defaults,
    // so the model is never null from here on.
    if (!FCfgModel || !exists) {
        FCfgModel = std::make_unique<TTidora_Cfg>();
        FCfgModel->ImpostaDefaults();
    }
    Tabs->setCurrentIndex(0);
    // The list must be refreshed before ModelToScreen, which counts its beaches and looks up the
    // saved one in it.
    FCBController_Spiagge->AggiornaContenuto();
    ModelToScreen();
    // What the screen shows is not what the file held: said before "Salva" can replace it.
    if (!danno.isEmpty())
        if (auto d = TDialogService::Get())
            d->MostraMessaggio(danno +
                               u" La schermata mostra i valori predefiniti al loro posto: \"Salva\" li registra."_s);
}

void TFrame_Tidora_Cfg::ModelToScreen() {
    const bool ciSonoSpiagge = FCBController_Spiagge->GetNumeroDiSpiagge() > 0;
    if (!FCfgModel) {
        chkWebUpload_Enable->setChecked(false);
        ImpostaColore(kColorePredefinito);
        FCBController_Spiagge->Deseleziona();
        lblSelezionaSpiaggia->setVisible(false);
        cbQualeSpiaggia->setVisible(false);
        rInfo_NoBeach->setVisible(true);
        AbilitaControlli();
        return;
    }
    chkWebUpload_Enable->setChecked(FCfgModel->Calvexa_TVShow_IsEnabled);
    bool selezionata = false;
    // The saved beach may no longer be in the list, in which case selecting it fails and the
    // fallback below applies.
    if (!FCfgModel->SpiaggiaId.isEmpty())
        selezionata = FCBController_Spiagge->Seleziona(TComboBoxSpiagge_SelezioneTipo_Enum::cbSpiagge_st_ItemSelezionato_Spiaggia,
                                                       FCfgModel->SpiaggiaId);
    if (!selezionata) {
        FCBController_Spiagge->Deseleziona();
        // A single beach is chosen without asking. With two or more nothing is selected, so an
        // enabled save has to wait for the user's choice.
        if (FCBController_Spiagge->GetNumeroDiSpiagge() == 1) (void)FCBController_Spiagge->SelezionaLaPrimaSpiaggia();
    }
    lblSelezionaSpiaggia->setVisible(ciSonoSpiagge);
    cbQualeSpiaggia->setVisible(ciSonoSpiagge);
    rInfo_NoBeach->setVisible(!ciSonoSpiagge);
    chkColoreSpiaggia_Personalizza->setChecked(FCfgModel->PersonalizzaColoreSpiaggia);
    // Zero stands for no custom colour, the value ScreenToModel writes when the box is off. Opaque
    // black is 0xFF000000, so it is not mistaken for it.
    ImpostaColore(FCfgModel->PersonalizzaColoreSpiaggia && FCfgModel->ColoreSpiaggiaPersonalizzato != 0
                      ? FCfgModel->ColoreSpiaggiaPersonalizzato
                      : kColorePredefinito);
    chkMostraPosizioneDelMare->setChecked(FCfgModel->MostraPosizioneDelMare);
    chkMostraDataOraAggiornamento->setChecked(FCfgModel->MostraDataOraAggiornamento);
    chkMostraCodiceDelPostoSpiaggia->setChecked(FCfgModel->MostraCodicePostoSpiaggia);
    // Called directly because toggled is emitted only on a change: if the check box already had
    // the loaded value, no signal would update the other controls.
    AbilitaControlli();
}

// The enabling check box itself is left out of the list, or it could not be switched on again. The
// casts give the braced list one element type, which the loop needs.
void TFrame_Tidora_Cfg::AbilitaControlli() {
    const bool on = chkWebUpload_Enable->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(cbQualeSpiaggia), static_cast<QWidget*>(chkMostraPosizioneDelMare),
                       static_cast<QWidget*>(chkMostraCodiceDelPostoSpiaggia),
                       static_cast<QWidget*>(chkMostraDataOraAggiornamento),
                       static_cast<QWidget*>(chkColoreSpiaggia_Personalizza),
                       static_cast<QWidget*>(cpColoreSpiaggiaPersonalizzato),
                       static_cast<QWidget*>(sbtnBackgroundColor_SetDefault)})
        w->setEnabled(on);
}

// The beach is checked before any field is written, so a refused save leaves the model's values as
// they were. Returns false only in that case, after telling the user.
bool TFrame_Tidora_Cfg::ScreenToModel() {
    if (!FCfgModel) {
        FCfgModel = std::make_unique<TTidora_Cfg>();
        FCfgModel->ImpostaDefaults();
    }
    const bool enabled = chkWebUpload_Enable->isChecked();
    QString id;
    if (enabled) {
        const bool ok = FCBController_Spiagge->LeggiSelezionato_SoloId(id);
        // A choice is demanded only if there is something to choose: with an empty list the
        // feature can be enabled and saved without a beach.
        if ((!ok || id.isEmpty()) && FCBController_Spiagge->GetNumeroDiSpiagge() > 0) {
            if (auto d = TDialogService::Get()) d->MostraMessaggio(u"Selezionare la spiaggia da visualizzare."_s);
            return false;
        }
    }
    FCfgModel->Calvexa_TVShow_IsEnabled = enabled;
    FCfgModel->PersonalizzaColoreSpiaggia = chkColoreSpiaggia_Personalizza->isChecked();
    FCfgModel->ColoreSpiaggiaPersonalizzato = FCfgModel->PersonalizzaColoreSpiaggia ? FColore : 0;
    // Switching the feature off also clears the saved beach, while the display options are stored
    // even though their controls are disabled.
    FCfgModel->SpiaggiaId = enabled ? id : QString();
    FCfgModel->MostraPosizioneDelMare = chkMostraPosizioneDelMare->isChecked();
    FCfgModel->MostraDataOraAggiornamento = chkMostraDataOraAggiornamento->isChecked();
    FCfgModel->MostraCodicePostoSpiaggia = chkMostraCodiceDelPostoSpiaggia->isChecked();
    return true;
}

// The page closes only after a successful write. A refused selection, a write error or an
// exception returns with the closing flag still false, so the user can correct the values and
// press again.
void TFrame_Tidora_Cfg::Salva() {
    if (FChiusuraInCorso) return;
    try {
        if (!ScreenToModel()) return;
        QString errore;
        if (!TTidora_Cfg_LocalFileHelper::SaveToFile(FCfgModel.get(), errore)) {
            if (auto d = TDialogService::Get())
                d->MostraMessaggio(u"Errore: Non è possibile registrare il file."_s +
                                   (errore.isEmpty() ? QString() : u"\n"_s + errore));
            return;
        }
    } catch (const std::exception& e) {
        if (auto d = TDialogService::Get()) d->MostraMessaggio(QString::fromUtf8(e.what()));
        return;
    }
    FChiusuraInCorso = true;
    // Closing waits 60 ms so that the button's click handler has returned before the owner starts
    // to take the frame down.
    QTimer::singleShot(60, this, [this]() { Chiudi(); });
}

void TFrame_Tidora_Cfg::Annulla() { RichiestaDiChiusuraDallEsterno(); }

// Shares the flag with Salva: whichever comes first schedules the close, and later requests are
// ignored, so the callback runs once per closing.
void TFrame_Tidora_Cfg::RichiestaDiChiusuraDallEsterno() {
    if (FChiusuraInCorso) return;
    FChiusuraInCorso = true;
    QTimer::singleShot(60, this, [this]() { Chiudi(); });
}

// The flag is cleared before the callback, so a frame the owner keeps can be prepared, saved and
// closed again.
void TFrame_Tidora_Cfg::Chiudi() {
    FChiusuraInCorso = false;
    if (FOnCloseProc) FOnCloseProc();
}
