/*
 * Builds a two-tab company profile form and moves its values between the edit boxes and the
 * company model. The object names of the edits are the key: one pair of name lists creates the
 * mapping used both to fill the form and to collect it again, so names, lists and value order must
 * stay aligned. The form is filled only when the entry animation has ended; before that it is
 * shown blank. Edits and picture changes stay in the widgets and in FImmagine until saving. Both
 * toolbar buttons end in InternalChiudi, which waits a short delay, saves if asked and then calls
 * FOnClose.
 */
#include "UI/Main/Frame_AziendaSoggetto_Phone_Portrait_Unit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "App/AziendaSoggetto_Profilo_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_VirtualKeyboardUtils_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_AziendaSoggetto_Unit_detail {

struct TCampo {
    const char16_t* Nome;
    int Prompt;  // text id of the prompt, 0: literal below
};

// The edits of both pages in the order of the values.
const QStringList& NomiPubblici() {
    // The position in this list is the index into the pointer array of Campo, so a name added,
    // removed or moved here needs the same change there.
    static const QStringList l{u"txt_IP_NomeBreve"_s,         u"txt_IP_Motto"_s,           u"txt_IP_NomeR1"_s,
                               u"txt_IP_NomeR2"_s,            u"txt_IP_IndirizzoR1"_s,     u"txt_IP_IndirizzoR2"_s,
                               u"txt_IP_Recapito_Tel"_s,      u"txt_IP_Recapito_Email"_s,  u"txt_IP_Recapito_SitoWeb"_s,
                               u"txt_IP_Recapito_Social1"_s,  u"txt_IP_Recapito_Social2"_s};
    return l;
}
// These names continue the numbering after the eleven public ones: the first has index 11 in
// Campo, the last index 19.
const QStringList& NomiAzienda() {
    static const QStringList l{u"edt_AZ_RagioneSocialeR1"_s, u"edt_AZ_RagioneSocialeR2"_s, u"edt_AZ_PartitaIVA"_s,
                               u"edt_AZ_PartitaIVA_UE"_s,    u"edt_AZ_IndirizzoR1"_s,      u"edt_AZ_IndirizzoR2"_s,
                               u"edt_AZ_Recapiti_Tel"_s,     u"edt_AZ_Recapiti_Email"_s,   u"edt_AZ_Recapiti_SitoWeb"_s};
    return l;
}

// Maps an edit name to the string it stands for inside v, so that Riempi and SalvaNelModello share
// one table for reading and writing. The pointer refers into v and is good only while v lives. An
// unknown name gives nullptr; both callers take their names from the two lists, which is why they
// dereference the result without a check.
QString* Campo(TAziendaSoggetto_Valori& v, const QString& a_nome) {
    QString* campi[] = {&v.NomeBreve, &v.Motto, &v.NomeR1, &v.NomeR2, &v.IndirizzoR1, &v.IndirizzoR2, &v.Tel,
                        &v.Email, &v.SitoWeb, &v.Social1, &v.Social2, &v.RagioneSociale, &v.RagioneSocialeR2,
                        &v.PartitaIVA, &v.PartitaIVA_UE, &v.AZ_IndirizzoR1, &v.AZ_IndirizzoR2, &v.AZ_Tel,
                        &v.AZ_Email, &v.AZ_SitoWeb};
    // The public list is searched first and its index is used as it is: "txt_IP_Recapito_Tel" is
    // at 6, and campi[6] is Tel.
    const int i = int(NomiPubblici().indexOf(a_nome));
    if (i >= 0) return campi[i];
    const int j = int(NomiAzienda().indexOf(a_nome));
    // The company names are shifted by the size of the public list: "edt_AZ_PartitaIVA" is at 2,
    // so 11 + 2 = 13 and campi[13] is PartitaIVA.
    return j >= 0 ? campi[NomiPubblici().size() + j] : nullptr;
}

// Adds an empty section heading. Its text comes later from Traduci, which finds the label by
// a_nome, so a new heading also needs a row in the table there.
QLabel* Sezione(QWidget* a_parent, QVBoxLayout* a_lay, const QString& a_nome) {
    auto* l = new QLabel(a_parent);
    l->setObjectName(a_nome);
    l->setWordWrap(true);
    l->setStyleSheet(u"color: #1452A2; font-size: 13px; font-weight: bold; padding-top: 10px;"_s);
    a_lay->addWidget(l);
    return l;
}

// Adds one edit box under the name by which it is later found, filled, read and given its prompt.
// Members of the frame must call this helper with its namespace, because the class has a method
// Edit of its own that hides it.
QLineEdit* Edit(QWidget* a_parent, QVBoxLayout* a_lay, const QString& a_nome) {
    auto* e = new QLineEdit(a_parent);
    e->setObjectName(a_nome);
    e->setMinimumHeight(34);
    e->setStyleSheet(u"QLineEdit { border: 1px solid #C8C8C8; border-radius: 4px; padding: 2px 8px; font-size: 15px; background: white; }"
                     u"QLineEdit:focus { border-color: #1E90FF; }"_s);
    // Enter only gives up the focus; it neither saves nor closes the form. The edit is also the
    // context object, so the connection ends with it.
    QObject::connect(e, &QLineEdit::returnPressed, e, [e] { e->clearFocus(); });
    a_lay->addWidget(e);
    return e;
}

// Creates a scrolling page and hands back its content widget and layout through the two reference
// parameters, overwriting what they held. The caller still has to add the returned scroll area as
// a tab.
QScrollArea* Pagina(QTabWidget* a_tc, const QString& a_nome, QWidget*& a_contenuto, QVBoxLayout*& a_lay) {
    auto* sa = new QScrollArea(a_tc);
    sa->setObjectName(a_nome);
    // The content follows the width of the viewport, which is what allows the horizontal bar to be
    // switched off below; only the height scrolls.
    sa->setWidgetResizable(true);
    sa->setFrameShape(QFrame::NoFrame);
    sa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a_contenuto = new QWidget(sa);
    a_contenuto->setObjectName(a_nome + u"_contenuto"_s);
    // The rule is bound to the object name, for example "#vsbAzienda_contenuto", so that the
    // background does not cascade into the labels and edits of the page.
    a_contenuto->setStyleSheet(u"#%1 { background: #FAFAFA; }"_s.arg(a_contenuto->objectName()));
    a_lay = new QVBoxLayout(a_contenuto);
    a_lay->setContentsMargins(16, 10, 16, 16);
    a_lay->setSpacing(6);
    sa->setWidget(a_contenuto);
    return sa;
}

}  // namespace Frame_AziendaSoggetto_Unit_detail

namespace Frame_AziendaSoggetto_Phone_Portrait_D = Frame_AziendaSoggetto_Unit_detail;

// Builds all widgets once; the frame can then be shown repeatedly, since
// PreparaPerAnimazioneDiIngresso resets it. No company data is read here.
TFrame_AziendaSoggetto_Phone_Portrait::TFrame_AziendaSoggetto_Phone_Portrait(QWidget* a_owner) : QWidget(a_owner) {
    setObjectName(u"Frame_AziendaSoggetto_Phone_Portrait"_s);
    // A QWidget subclass does not paint a style sheet background by itself; without this attribute
    // the background set below would not appear.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_AziendaSoggetto_Phone_Portrait { background: #FAFAFA; }"_s);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    rToolbarSuperiore = new TKitToolbar(this, 44);
    rToolbarSuperiore->setObjectName(u"rToolbarSuperiore"_s);
    rToolbarSuperiore->SetColoreSfondo(0xFF1452A2);
    btnSalvaEChiudi = rToolbarSuperiore->CreaPulsante(u"btnSalvaEChiudi"_s, TKitStyle::kBianco);
    btnAnnullaEChiudi = rToolbarSuperiore->CreaPulsante(u"btnAnnullaEChiudi"_s, TKitStyle::kBianco);
    rToolbarSuperiore->SetPulsanteSinistro(btnSalvaEChiudi);
    rToolbarSuperiore->SetPulsanteDestro(btnAnnullaEChiudi);
    rToolbarSuperiore->Titolo()->setStyleSheet(u"color: white; font-weight: bold; font-size: 16px;"_s);
    lay->addWidget(rToolbarSuperiore);

    tcPrincipale = new QTabWidget(this);
    tcPrincipale->setObjectName(u"tcPrincipale"_s);
    tcPrincipale->setDocumentMode(true);
    tcPrincipale->setStyleSheet(u"QTabBar::tab { border: none; background: transparent; padding: 8px 22px; font-size: 14px; color: #505050; }"
                                u"QTabBar::tab:selected { color: #1452A2; border-bottom: 2px solid #1452A2; }"_s);
    lay->addWidget(tcPrincipale, 1);

    // Both variables are reused: each call of Pagina points them at the new page, so the Sezione
    // and Edit calls that follow land on the page created last.
    QWidget* c = nullptr;
    QVBoxLayout* pl = nullptr;
    vsbIdentificazionePubblica = Frame_AziendaSoggetto_Phone_Portrait_D::Pagina(tcPrincipale, u"vsbIdentificazionePubblica"_s, c, pl);
    auto* legenda = new QLabel(c);
    legenda->setObjectName(u"txt_IP_LegendaSuperiore"_s);
    legenda->setStyleSheet(u"font-size: 14px; color: #606060;"_s);
    pl->addWidget(legenda);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lblIP_NomeBreve"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_NomeBreve"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Motto"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_IP_Immagine"_s);
    auto* rigaImg = new QHBoxLayout();
    RectanglePrincipale = new QPushButton(c);
    RectanglePrincipale->setObjectName(u"RectanglePrincipale"_s);
    RectanglePrincipale->setFixedSize(150, 150);
    RectanglePrincipale->setIconSize(QSize(136, 118));
    RectanglePrincipale->setStyleSheet(
        u"QPushButton { border: 1px solid #D0D0D0; border-radius: 6px; text-align: bottom;"
        u" background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF, stop:1 #F3F3F3); color: #808080; }"_s);
    rigaImg->addWidget(RectanglePrincipale);
    CalloutRectangle1 = new QWidget(c);
    CalloutRectangle1->setObjectName(u"CalloutRectangle1"_s);
    CalloutRectangle1->setAttribute(Qt::WA_StyledBackground, true);
    // The second rule reaches the buttons because they are children of this panel; buttons
    // elsewhere in the frame are not affected.
    CalloutRectangle1->setStyleSheet(
        u"#CalloutRectangle1 { border-radius: 8px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3A7BD5, stop:1 #1452A2); }"
        u"QPushButton { color: white; background: transparent; border: 1px solid rgba(255,255,255,120); border-radius: 4px; padding: 6px 10px; }"_s);
    auto* cl = new QVBoxLayout(CalloutRectangle1);
    btnSelectImage = new QPushButton(u"Photo Library"_s, CalloutRectangle1);
    btnSelectImage->setObjectName(u"btnSelectImage"_s);
    btnImgElimina = new QPushButton(u"Elimina"_s, CalloutRectangle1);
    btnImgElimina->setObjectName(u"btnImgElimina"_s);
    cl->addWidget(btnSelectImage);
    cl->addWidget(btnImgElimina);
    // The panel starts hidden and is toggled by a click on the picture button.
    CalloutRectangle1->hide();
    rigaImg->addWidget(CalloutRectangle1);
    rigaImg->addStretch(1);
    pl->addLayout(rigaImg);
    txtImmagineLegendaInferiore = new QLabel(c);
    txtImmagineLegendaInferiore->setObjectName(u"txtImmagineLegendaInferiore"_s);
    txtImmagineLegendaInferiore->setStyleSheet(u"color: #808080; font-size: 12px;"_s);
    pl->addWidget(txtImmagineLegendaInferiore);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_IP_NomeDelLido"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_NomeR1"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_NomeR2"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_IP_Indirizzo"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_IndirizzoR1"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_IndirizzoR2"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_IP_Recapiti"_s);
    // The hint steers the on-screen keyboard only. It does not validate, so any text can still
    // arrive in the field, for instance by pasting.
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Recapito_Tel"_s)->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Recapito_Email"_s)->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Recapito_SitoWeb"_s)->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_IP_Social"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Recapito_Social1"_s)->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"txt_IP_Recapito_Social2"_s)->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    pl->addStretch(1);
    // The tab is added without a title. The order of the two addTab calls matters, because Traduci
    // sets the titles by index 0 and 1.
    tcPrincipale->addTab(vsbIdentificazionePubblica, QString());

    vsbAzienda = Frame_AziendaSoggetto_Phone_Portrait_D::Pagina(tcPrincipale, u"vsbAzienda"_s, c, pl);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_AZ_RagioneSociale"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_RagioneSocialeR1"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_RagioneSocialeR2"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_AZ_PartitaIVA"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_PartitaIVA"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_PartitaIVA_UE"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_AZ_Indirizzo"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_IndirizzoR1"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_IndirizzoR2"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Sezione(c, pl, u"lbl_AZ_Recapiti"_s);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_Recapiti_Tel"_s)->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_Recapiti_Email"_s)->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    Frame_AziendaSoggetto_Phone_Portrait_D::Edit(c, pl, u"edt_AZ_Recapiti_SitoWeb"_s)->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    pl->addStretch(1);
    tcPrincipale->addTab(vsbAzienda, QString());

    // Has to come after both pages are built: it looks up the labels and edits by name and sets
    // the titles of existing tabs.
    Traduci();
    // The file choice is held in a replaceable function, so the click handler does not depend on a
    // dialog. An empty string means that nothing was chosen, whether the dialog was cancelled or
    // returned no file.
    FScegliFile = [this]() {
        QFileDialog d(this, u"Selezionare una immagine"_s);
        d.setDefaultSuffix(u"png"_s);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilter(u"Immagini (*.png *.jpg *.jpeg *.bmp)"_s);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first() : QString();
    };
    connect(btnSalvaEChiudi, &QToolButton::clicked, this, [this] { btnSalvaEChiudiClick(); });
    connect(btnAnnullaEChiudi, &QToolButton::clicked, this, [this] { btnAnnullaEChiudiClick(); });
    connect(RectanglePrincipale, &QPushButton::clicked, this, [this] { RectanglePrincipaleClick(); });
    connect(btnSelectImage, &QPushButton::clicked, this, [this] { btnSelectImageClick(); });
    connect(btnImgElimina, &QPushButton::clicked, this, [this] { btnImgEliminaClick(); });
    // Connected after the tabs are added, so the change of index caused by the first addTab does
    // not run it. On a later page change the picture panel is closed, as it belongs to the first
    // page.
    connect(tcPrincipale, &QTabWidget::currentChanged, this, [this] {
        TQBX_VirtualKeyboardUtils::RimuoviFocused(this);
        CalloutRectangle1->hide();
    });
}

// Drops the close callback even when the owner did not call PrimaDiChiamareFree itself; calling it
// twice does no harm.
TFrame_AziendaSoggetto_Phone_Portrait::~TFrame_AziendaSoggetto_Phone_Portrait() { PrimaDiChiamareFree(); }

// Searches the whole widget tree below the frame and gives nullptr when no edit has that name, so
// the callers test the result.
QLineEdit* TFrame_AziendaSoggetto_Phone_Portrait::Edit(const QString& a_objectName) const {
    return findChild<QLineEdit*>(a_objectName);
}

// Can be called again to refresh the texts, since it only sets them on existing widgets and leaves
// the typed values alone.
void TFrame_AziendaSoggetto_Phone_Portrait::Traduci() {
    btnSalvaEChiudi->setText(TTraduci::Id(2));
    btnAnnullaEChiudi->setText(u"Annulla"_s);
    rToolbarSuperiore->Titolo()->setText(TTraduci::Id(1));
    tcPrincipale->setTabText(0, TTraduci::Id(3));
    tcPrincipale->setTabText(1, TTraduci::Id(23));
    // Used without a null check, so the legend label must keep this object name.
    findChild<QLabel*>(u"txt_IP_LegendaSuperiore"_s)->setText(u"Tutti i dati sono opzionali"_s);
    // Pairs the object name of a heading with its text id. A name that matches no label is skipped
    // silently, so a misspelt one shows up only as an empty heading.
    const struct {
        const char16_t* nome;
        int id;
    } etichette[] = {{u"lblIP_NomeBreve", 5},   {u"lbl_IP_Immagine", 8},       {u"lbl_IP_NomeDelLido", 10},
                     {u"lbl_IP_Indirizzo", 13}, {u"lbl_IP_Recapiti", 16},      {u"lbl_IP_Social", 20},
                     {u"lbl_AZ_RagioneSociale", 24}, {u"lbl_AZ_PartitaIVA", 27}, {u"lbl_AZ_Indirizzo", 30},
                     {u"lbl_AZ_Recapiti", 33}};
    for (const auto& e : etichette)
        if (auto* l = findChild<QLabel*>(QString::fromUtf16(e.nome))) l->setText(TTraduci::Id(e.id));
    // The same scheme for the prompts of the edits. They are placeholder texts, visible only while
    // the field is empty, and are never read back as values.
    const struct {
        const char16_t* nome;
        int id;
    } prompt[] = {{u"txt_IP_NomeBreve", 6},        {u"txt_IP_Motto", 7},           {u"txt_IP_NomeR1", 11},
                  {u"txt_IP_NomeR2", 12},          {u"txt_IP_IndirizzoR1", 14},    {u"txt_IP_IndirizzoR2", 15},
                  {u"txt_IP_Recapito_Tel", 17},    {u"txt_IP_Recapito_Email", 18}, {u"txt_IP_Recapito_SitoWeb", 19},
                  {u"txt_IP_Recapito_Social1", 21}, {u"txt_IP_Recapito_Social2", 22}, {u"edt_AZ_RagioneSocialeR1", 25},
                  {u"edt_AZ_RagioneSocialeR2", 26}, {u"edt_AZ_PartitaIVA", 28},    {u"edt_AZ_PartitaIVA_UE", 29},
                  {u"edt_AZ_IndirizzoR1", 31},     {u"edt_AZ_IndirizzoR2", 32},    {u"edt_AZ_Recapiti_Tel", 34},
                  {u"edt_AZ_Recapiti_Email", 35},  {u"edt_AZ_Recapiti_SitoWeb", 36}};
    for (const auto& p : prompt)
        if (auto* e = Edit(QString::fromUtf16(p.nome))) e->setPlaceholderText(TTraduci::Id(p.id));
    txtImmagineLegendaInferiore->setText(TTraduci::Id(9));
}

// Clears the form only; the loaded model is not touched. It reaches every line edit below the
// frame, including ones that are not in the name lists.
void TFrame_AziendaSoggetto_Phone_Portrait::Svuota() {
    for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
    FImmagine = QImage();
    MostraImmagine();
}

// Brings the picture button in line with FImmagine and must be called after each change to it.
// Without a picture the button carries a text instead of an icon.
void TFrame_AziendaSoggetto_Phone_Portrait::MostraImmagine() {
    if (FImmagine.isNull()) {
        RectanglePrincipale->setIcon(QIcon());
        RectanglePrincipale->setText(TTraduci::Id(8));
        return;
    }
    RectanglePrincipale->setText(QString());
    // Scales a copy to fit the icon size of 136 x 118 with its proportions kept: 200 x 100 becomes
    // 136 x 68. FImmagine stays as it was, so saving does not use this reduced copy.
    RectanglePrincipale->setIcon(QIcon(QPixmap::fromImage(
        FImmagine.scaled(RectanglePrincipale->iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation))));
}

// Returns the frame to its starting state: first tab, panel closed, fields empty. The values of an
// earlier showing are therefore not visible during the animation, and a close left pending no
// longer blocks the buttons.
void TFrame_AziendaSoggetto_Phone_Portrait::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_InCorso;
    FChiusuraInCorso = false;
    tcPrincipale->setCurrentIndex(0);
    CalloutRectangle1->hide();
    Svuota();
}

// Loads the data once the animation is over, so the reading does not run while the frame is
// moving. The model is read anew each time, which discards any unsaved state of the previous one.
void TFrame_AziendaSoggetto_Phone_Portrait::AnimazioneDiAperturaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiIngresso_Terminata;
    // The company pointer was obtained from FModel, so it is cleared before the model is released
    // and does not dangle if the reading fails.
    FModelAzienda = nullptr;
    FModel.reset();
    try {
        FModel = TModello_AziendaSoggetto_Repository::ReadAll();
    } catch (const std::exception&) {
        // A failed reading is treated like a missing company: the form opens empty and no message
        // is shown. A later save then passes a null model to Salva.
        FModel.reset();
    }
    FModelAzienda = FModel ? FModel->GetAziendaCorrente() : nullptr;
    if (FModelAzienda)
        Riempi();
    else
        Svuota();
}

// The exit steps only record the animation state; saving and the close callback have already been
// dealt with by InternalChiudi.
void TFrame_AziendaSoggetto_Phone_Portrait::PreparaPerAnimazioneDiUscita() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_InCorso;
}

void TFrame_AziendaSoggetto_Phone_Portrait::AnimazioneDiUscitaTerminata() {
    FViewAnimationStateEnum = TViewAnimationState_Enum::ViewAnimationState_AnimazioneDiUscita_Terminata;
}

// Copies the company values into the edits through a local set of values, so typing afterwards
// changes only the widgets. Called only when FModelAzienda is not null.
void TFrame_AziendaSoggetto_Phone_Portrait::Riempi() {
    TAziendaSoggetto_Valori v = TAziendaSoggetto_Profilo::DaModello(FModelAzienda);
    for (const QString& n : Frame_AziendaSoggetto_Phone_Portrait_D::NomiPubblici() + Frame_AziendaSoggetto_Phone_Portrait_D::NomiAzienda())
        if (QLineEdit* e = Edit(n)) e->setText(*Frame_AziendaSoggetto_Phone_Portrait_D::Campo(v, n));
    CalloutRectangle1->hide();
    FImmagine = TAziendaSoggetto_Profilo::CaricaImmagine(FModelAzienda);
    MostraImmagine();
}

// The reverse of Riempi: it collects the texts into a fresh set of values and hands them over with
// the current picture. A value whose edit is not found keeps its initial state. The texts are
// passed as typed, without trimming, and the result and a_errore come from Salva.
bool TFrame_AziendaSoggetto_Phone_Portrait::SalvaNelModello(QString& a_errore) {
    TAziendaSoggetto_Valori v;
    for (const QString& n : Frame_AziendaSoggetto_Phone_Portrait_D::NomiPubblici() + Frame_AziendaSoggetto_Phone_Portrait_D::NomiAzienda())
        if (QLineEdit* e = Edit(n)) *Frame_AziendaSoggetto_Phone_Portrait_D::Campo(v, n) = e->text();
    return TAziendaSoggetto_Profilo::Salva(FModel.get(), v, FImmagine, a_errore);
}

// isHidden reports the panel's own hidden flag, whereas isVisible would also depend on its
// parents, so the toggle works even while the frame itself is not on screen.
void TFrame_AziendaSoggetto_Phone_Portrait::RectanglePrincipaleClick() { CalloutRectangle1->setVisible(CalloutRectangle1->isHidden()); }

// Empties only the picture held by the form. The model learns of it when the user saves;
// cancelling leaves the model as it was.
void TFrame_AziendaSoggetto_Phone_Portrait::btnImgEliminaClick() {
    CalloutRectangle1->hide();
    FImmagine = QImage();
    MostraImmagine();
}

void TFrame_AziendaSoggetto_Phone_Portrait::btnSelectImageClick() {
    CalloutRectangle1->hide();
    // A chooser that is not set counts as a cancelled choice, and the current picture stays.
    const QString file = FScegliFile ? FScegliFile() : QString();
    if (!file.isEmpty()) CaricaImmagineDaFile(file);
}

// Replaces the picture only after the file has been found and decoded; a path that is missing or
// is a folder is ignored without a message.
void TFrame_AziendaSoggetto_Phone_Portrait::CaricaImmagineDaFile(const QString& a_file) {
    if (!QFileInfo(a_file).isFile()) return;
    QImageReader r(a_file);
    const QImage img = r.read();
    if (img.isNull()) return;  // an unreadable picture leaves the one on show
    // What is kept, shown and later saved is the result of Miniatura, not the full picture from
    // the file.
    FImmagine = TAziendaSoggetto_Profilo::Miniatura(img);
    MostraImmagine();
}

void TFrame_AziendaSoggetto_Phone_Portrait::btnSalvaEChiudiClick() { InternalChiudi(true); }
void TFrame_AziendaSoggetto_Phone_Portrait::btnAnnullaEChiudiClick() { InternalChiudi(false); }

// Common end of both buttons. The work is done in a timer callback, so the edits are read when the
// delay has passed, not at the moment of the click.
void TFrame_AziendaSoggetto_Phone_Portrait::InternalChiudi(bool a_salva) {
    if (FChiusuraInCorso) return;
    // Set before the timer starts, so that a second click on either button during the wait is
    // ignored and cannot save or close twice.
    FChiusuraInCorso = true;
    const int delay = TQBX_VirtualKeyboardUtils::GetDelayMs_ResetFocus_CloseKB(this);
    // The delay is at least 1 ms. The lower bound also matters for the cast: a negative value
    // would turn into a very large unsigned one, while -1 or 0 becomes 1 and 250 stays 250.
    TTimerOneShot::Start(uint32_t(qMax(delay, 1)), this, [this, a_salva] {
        TUIExceptionGuard::Esegui(u"Azienda.Chiudi"_s, [this, a_salva] {
            if (a_salva) {
                QString errore;
                if (!SalvaNelModello(errore)) {
                    QString testo = TTraduci::Id(37);
                    // The detail is added on a new line only if it says something more; when Salva
                    // reports the same text as the general message, it is shown once.
                    if (!errore.isEmpty() && errore != testo) testo += u"\n"_s + errore;
                    if (auto d = TDialogService::Get()) d->MostraMessaggio(testo);
                    // After a failed save the form stays open with its contents and FOnClose is
                    // not called. Releasing the flag lets the user correct the data and save
                    // again, or cancel.
                    FChiusuraInCorso = false;
                    return;
                }
            }
            // The second argument tells the owner whether the form was saved or cancelled. A save
            // reaches this point only if it succeeded.
            if (FOnClose) FOnClose(0, a_salva);
            FChiusuraInCorso = false;
        });
    });
}

// To be called by an owner before it frees the frame: a close that is still waiting for its timer
// can then no longer call back into that owner.
void TFrame_AziendaSoggetto_Phone_Portrait::PrimaDiChiamareFree() { FOnClose = nullptr; }
