/*
 * Builds the help view: a toolbar, a centred tab and a list of program details, folders and web
 * pages. RiempiLista fills the list and stores a command under the index of each row that does
 * something; a tap looks the command up by index and runs it after a short delay. The host calls
 * PreparaPerAnimazioneDiIngresso before showing the view, since that sets the texts and fills the
 * list. Going back sends a close message with the view's id, and the host does the freeing.
 */
#include "UI/Help/Frame_Main_Aiuto_Unit.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Foundation/IndirizziProduttore_Unit.h"
#include "Foundation/Exception_Unit.h"
#include "Foundation/Format_Unit.h"
#include "UI/Kit/FMX_Utilita_Unit.h"
#include "UI/Kit/KitStyle_Unit.h"
#include "UI/Kit/KitToolbar_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "App/Main_AvvioUtilita_Unit.h"
#include "Foundation/OpenInternetDefaultBrowser_Unit.h"
#include "Foundation/OpenURL_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Foundation/TQBX_GUIDHelper_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Topologia/TIconeAreaHelper_Unit.h"
#include "Foundation/TTimerOneShot_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Foundation/UIExceptionGuard_Unit.h"

using namespace Qt::StringLiterals;

namespace Frame_Main_Aiuto_Unit_detail {

constexpr int kLarghezza = 500;
constexpr int kMargineSopra = 24;
constexpr int kMargineSotto = 12;
// Wait between a tap and its action, used for the back button and the list rows.
constexpr int kRitardoMs = 80;
// The icon set whose occupied picture stands for the program.
constexpr int32_t kInsiemeOmbrelloneOro = 17;

// The list's small pictures: a coloured disc with a sign, one per kind of row.
enum class TFigura { signature, sdk, folder, verifiedUser, database, contactMail, mail, home, newRelease };

// The enum value is the index into kFigure, so the two must keep the same order and length: folder
// is value 2 and takes the third entry. A new kind of row needs an entry at the matching place.
QImage Figura(TFigura a_f) {
    struct T {
        uint32_t colore;
        const char16_t* segno;
    };
    static const T kFigure[] = {
        {0xFF6A5ACD, u"\u270D"}, {0xFF708090, u"{ }"}, {0xFFDAA520, u"\u25A4"}, {0xFF2E8B57, u"\u2713"},
        {0xFF4682B4, u"\u25CE"}, {0xFF20B2AA, u"@"},   {0xFF1E90FF, u"\u2709"}, {0xFFFF8C00, u"\u2302"},
        {0xFFDC143C, u"\u2605"},
    };
    const T& t = kFigure[int(a_f)];
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(TKitStyle::Colore(t.colore));
    // A 56 pixel disc at offset 4 is centred in the 64 pixel picture; the sign is drawn in the
    // same rectangle so that it sits in the middle.
    p.drawEllipse(QRectF(4, 4, 56, 56));
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 56, 56), Qt::AlignCenter, QString::fromUtf16(t.segno));
    return img;
}

// If the picture cannot be loaded the result is a null image, and the row is then added without a
// bitmap.
QImage ImmagineSocial(const QString& a_svg) {
    return QIcon(a_svg).pixmap(QSize(56, 48)).toImage();
}

}  // namespace Frame_Main_Aiuto_Unit_detail

namespace FMA_D = Frame_Main_Aiuto_Unit_detail;

void TAboutRowViewModelList::Add(int ARowIndex, std::unique_ptr<TAboutRowViewModel> ARowVM) {
    // emplace would silently keep the old entry and drop the new one; throwing exposes a row index
    // used twice.
    if (FDictRowIndexRowVM.count(ARowIndex)) throw Exception(u"Duplicates not allowed"_s);
    FDictRowIndexRowVM.emplace(ARowIndex, std::move(ARowVM));
}

// Null means the row has no command, as with headers, footers and plain information rows. The list
// keeps ownership, so the pointer is good until the list is cleared or freed.
const TAboutRowViewModel* TAboutRowViewModelList::GetByRowIndex(int ARowIndex) const {
    const auto it = FDictRowIndexRowVM.find(ARowIndex);
    return it == FDictRowIndexRowVM.end() ? nullptr : it->second.get();
}

TFrame_Main_Aiuto::TFrame_Main_Aiuto(QWidget* a_parent)
    : QWidget(a_parent),
      FViewUID(TQBX_GUIDHelper::NewGUID_AsString()),
      FAboutRowViewModelList(std::make_unique<TAboutRowViewModelList>()) {
    setObjectName(u"Frame_Main_Aiuto"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(u"#Frame_Main_Aiuto { background: #EFEFF4; }"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    FToolbar = new TKitToolbar(this, 44);
    FToolbar->setObjectName(u"ToolBar1"_s);
    FToolbar->SetColoreLinea(0xFFC8C7CC);
    FTitolo = FToolbar->Titolo();
    QFont tf = FTitolo->font();
    tf.setPixelSize(16);
    tf.setWeight(QFont::DemiBold);
    FTitolo->setFont(tf);
    // Removes any style sheet already on the label, because a font given there would override the
    // one just set.
    FTitolo->setStyleSheet(QString());
    const auto pulsante = [this](const QString& a_nome) {
        auto* b = new QPushButton(FToolbar);
        b->setObjectName(a_nome);
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(u"QPushButton { border: none; color: #1E90FF; font-size: 15px; padding: 4px 12px; }"
                         u"QPushButton:hover { background: rgba(0,0,0,20); }"_s);
        return b;
    };
    FBack = pulsante(u"sbtnToolbarBack"_s);
    FAggiornamenti = pulsante(u"sbtnControllaAggiornamenti"_s);
    FToolbar->SetPulsanteDestro(FBack);
    FToolbar->SetPulsanteSinistro(FAggiornamenti);
    col->addWidget(FToolbar);

    FCorpo = new QWidget(this);
    FCorpo->setObjectName(u"Rectangle1"_s);
    col->addWidget(FCorpo, 1);
    // The tab has no layout to place it; Layout sets its geometry by hand whenever the view is
    // resized or prepared.
    FTab = new QTabWidget(FCorpo);
    FTab->setObjectName(u"TabControl1"_s);
    FTab->setDocumentMode(true);
    // Created without a parent because addTab takes it over.
    FLvInfo = new TQBX_ListView();
    FLvInfo->setObjectName(u"lvInfo"_s);
    FLvInfo->SetItemHeight(55);
    FLvInfo->SetHeaderHeight(30);
    FLvInfo->SetImageSize(QSizeF(32, 32));
    FTab->addTab(FLvInfo, u"Supporto"_s);
    FTabManuale = new QWidget();
    FTab->addTab(FTabManuale, u"Manuale"_s);

    QObject::connect(FLvInfo, &TQBX_ListView::ItemClick, this, [this](TQBX_ListViewItem* a_item) {
        TUIExceptionGuard::Esegui(u"AIUTO.lvInfo"_s, [this, a_item] {
            if (a_item) lvInfoItemClickEx(a_item->Index());
        });
    });
    QObject::connect(FBack, &QPushButton::clicked, this, [this] {
        // The back button and the list rows share this flag, so while one action is pending a tap
        // on the other is dropped too.
        if (FTapInCorso) return;
        FTapInCorso = true;
        TTimerOneShot::Start(FMA_D::kRitardoMs, this, [this] {
            // The host may free the view while it handles the message: the flag is cleared first.
            FTapInCorso = false;
            // Copied to a local so the lambda that sends the message does not depend on the view
            // still being there.
            const QString id = FViewUID;
            TUIExceptionGuard::Esegui(u"AIUTO.Chiudi"_s, [id] { TViewMessage::SendClose(id, false); });
        });
    });
    QObject::connect(FAggiornamenti, &QPushButton::clicked, this, [] {
        TUIExceptionGuard::Esegui(u"AIUTO.Aggiornamenti"_s, [] { TCalvexaPathHelper::ApriControlloAggiornamenti(); });
    });
}

TFrame_Main_Aiuto::~TFrame_Main_Aiuto() { PrimaDiChiamareFree(); }

// Runs once, however often it is called: owners call it before delete and the destructor calls it
// again. Dropping the row list makes later fills and taps return early, and clearing the parent
// takes the view out of its host.
void TFrame_Main_Aiuto::PrimaDiChiamareFree() {
    if (FLiberata) return;
    FLiberata = true;
    FAboutRowViewModelList.reset();
    setParent(nullptr);
}

void TFrame_Main_Aiuto::resizeEvent(QResizeEvent* a_event) {
    QWidget::resizeEvent(a_event);
    Layout();
}

void TFrame_Main_Aiuto::Layout() {
    if (!FCorpo || !FTab) return;
    // At most 500 wide and centred. A body of 800 by 600 gives a width of 500 at x = 150 and a
    // height of 600 - 24 - 12 = 564; a body 300 wide gives 300 at x = 0. A body shorter than the
    // margins gives height 0, not a negative one.
    const int w = std::min(FMA_D::kLarghezza, FCorpo->width());
    const int h = std::max(0, FCorpo->height() - FMA_D::kMargineSopra - FMA_D::kMargineSotto);
    FTab->setGeometry((FCorpo->width() - w) / 2, FMA_D::kMargineSopra, w, h);
}

void TFrame_Main_Aiuto::PreparaPerAnimazioneDiIngresso(const TPreparaPerAnimazioneDiIngresso_Args&) {
    Layout();
    FTitolo->setText(TTraduci::Id(2355));
    FBack->setText(TTraduci::Id(2356));
    FTab->setTabText(0, TTraduci::Id(2357));
    FTab->setTabText(1, TTraduci::Id(2358));
    FAggiornamenti->setText(TTraduci::Id(2608));
    FTab->setCurrentIndex(0);
    // The manual tab keeps its place and title but is hidden, leaving the support tab on show.
    FTab->setTabVisible(1, false);
    // Done at each preparation, so the rows reflect which season folders exist at that moment.
    RiempiLista();
}

void TFrame_Main_Aiuto::RiempiLista() {
    if (!FAboutRowViewModelList) return;
    FLvInfo->BeginUpdate();
    // Commands and rows are cleared together because they are linked by index. An old command left
    // behind would make Add throw, or answer for the wrong row.
    FAboutRowViewModelList->Clear();
    FLvInfo->Items()->Clear();
    using A = TQBX_ListItemAccessory;
    using F = FMA_D::TFigura;
    // Headers and footers are items like the others and take up an index, so the indexes of the
    // command rows have gaps.
    const auto header = [this](const QString& a_text) {
        TQBX_ListViewItem* i = FLvInfo->Items()->Add();
        i->SetPurpose(TQBX_ListItemPurpose::Header);
        i->SetText(a_text);
        return i;
    };
    const auto footer = [this] {
        TQBX_ListViewItem* i = FLvInfo->Items()->Add();
        i->SetPurpose(TQBX_ListItemPurpose::Footer);
        return i;
    };
    // An ordinary row; a command adds its view model under the row's index.
    const auto riga = [this](const QString& a_text, const QString& a_detail, const QImage& a_img, A a_accessory,
                             TCommandInfoId a_id = TCommandInfoId::ciid_NotSpecified,
                             TAboutRowCommand a_cmd = TAboutRowCommand::arc_None, const QString& a_url = QString()) {
        TQBX_ListViewItem* i = FLvInfo->Items()->Add();
        i->SetText(a_text);
        i->SetDetail(a_detail);
        if (!a_img.isNull()) i->SetBitmap(a_img);
        // A row asked for with no accessory is given More here, and the visibility call below then
        // hides it.
        i->SetAccessory(a_accessory == A::None ? A::More : a_accessory);
        if (a_cmd != TAboutRowCommand::arc_None)
            FAboutRowViewModelList->Add(i->Index(), std::make_unique<TAboutRowViewModel>(a_id, a_cmd, a_url));
        // Rows that do nothing show no accessory.
        i->SetAccessoryVisible(a_accessory != A::None && a_cmd != TAboutRowCommand::arc_None);
        return i;
    };
    using H = TCalvexaPathHelper;
    const int32_t anno = H::GetAppSeasonYear();

    header(TTraduci::Id(2359));
    QImage app;
    const QString ombrellone = TIconeAreaHelper::Insieme_to_FilePathAndName_Occupato(FMA_D::kInsiemeOmbrelloneOro, true);
    // The file is tested first, so a missing icon leaves app null and the transparent placeholder
    // is used.
    if (QFileInfo(ombrellone).isFile()) app.load(ombrellone);
    if (app.isNull()) {
        // No picture, but its place kept, so the row's text lines up with the others.
        app = QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
        app.fill(Qt::transparent);
    }
    // The season the project works on, as the window's title names it; the earlier folders below
    // follow the build's year, whose folders they are.
    QString titolo = TTraduci::Id(2361);
    titolo.replace(u"%YEAR%"_s, QString::number(TStagioniApplicazione::AnnoDelProgetto()));
    riga(titolo, TTraduci::Id(2360), app, A::None);
    riga(TMain_AvvioUtilita::GetMainBundleInfoString(), TTraduci::Id(2362), FMA_D::Figura(F::newRelease), A::None);
    riga(u"Norme sulla privacy"_s, TIndirizziProduttore::PaginaPrivacy(), FMA_D::Figura(F::verifiedUser), A::More,
         TCommandInfoId::ciid_Privacy, TAboutRowCommand::arc_OpenURL, TIndirizziProduttore::PaginaPrivacy());
    footer();

    header(u"Cartella dati"_s);
    const QString corrente = H::GetFolder_Documents_Calvexa();
    riga(corrente, QString(), FMA_D::Figura(F::database), A::Detail, TCommandInfoId::ciid_CurrentSeasonAppFolder,
         TAboutRowCommand::arc_OpenFolder, corrente);
    header(u"Cartelle dati precedenti"_s);
    // Goes back one and two seasons from anno. A folder that exists gets an open command; a
    // missing one is still listed, marked as not available, and a tap on it does nothing.
    for (int32_t indietro : {1, 2}) {
        const int32_t a = anno - indietro;
        const QString cartella = H::GetAppPath(a);
        const bool esiste = QFileInfo(cartella).isDir();
        const QString dettaglio =
            Format(u"Stagione %d"_s, {a}) + (esiste ? u"  (disponibile)"_s : u"  (non disponibile)"_s);
        if (esiste)
            riga(cartella, dettaglio, FMA_D::Figura(F::folder), A::Detail, TCommandInfoId::ciid_PrevSeasonAppFolder,
                 TAboutRowCommand::arc_OpenFolder, cartella);
        else
            riga(cartella, dettaglio, FMA_D::Figura(F::folder), A::None);
    }
    footer();

    header(TTraduci::Id(2364));
    riga(TIndirizziProduttore::NomeSviluppatore(), TTraduci::Id(2365), FMA_D::Figura(F::signature), A::None);
    riga(u"Licenze di terze parti"_s, u"mORMot"_s, FMA_D::Figura(F::sdk), A::None);
    footer();

    header(TTraduci::Id(2367));
    const QString sito = TIndirizziProduttore::SitoWeb();
    riga(sito, TTraduci::Id(2368), FMA_D::Figura(F::home), A::More, TCommandInfoId::ciid_HomePage,
         TAboutRowCommand::arc_OpenURL, sito);
    const QString supporto = TIndirizziProduttore::PaginaRichiestaSupporto();
    riga(supporto, TTraduci::Id(2369), FMA_D::Figura(F::mail), A::More, TCommandInfoId::ciid_WebMail,
         TAboutRowCommand::arc_OpenURL, supporto);
    const QString x = TIndirizziProduttore::PaginaX();
    const QString facebook = TIndirizziProduttore::PaginaFacebook();
    // The section header is added when at least one of the two addresses is set, which avoids a
    // heading with nothing under it.
    if (!x.isEmpty() || !facebook.isEmpty()) {
        header(TTraduci::Id(2370));
        if (!x.isEmpty()) {
            TQBX_ListViewItem* i = riga(x, u"X (Twitter)"_s, FMA_D::ImmagineSocial(u":/UI/Immagini/Main/img_social_x_48px_1E90FF.svg"_s),
                                        A::More, TCommandInfoId::ciid_Twitter, TAboutRowCommand::arc_OpenURL, x);
            // Replaces the list's 32 by 32 picture size for this row, matching the 56 by 48 at
            // which the social pictures are drawn.
            i->SetImageSize(QSizeF(56, 48));
        }
        if (!facebook.isEmpty()) {
            TQBX_ListViewItem* i =
                riga(facebook, u"Facebook"_s, FMA_D::ImmagineSocial(u":/UI/Immagini/Main/img_social_facebook_48px_1E90FF.svg"_s),
                     A::More, TCommandInfoId::ciid_Facebook, TAboutRowCommand::arc_OpenURL, facebook);
            i->SetImageSize(QSizeF(56, 48));
        }
    }
    FLvInfo->EndUpdate();
}

void TFrame_Main_Aiuto::lvInfoItemClickEx(int ItemIndex) {
    // The row list is null after PrimaDiChiamareFree, so a late tap on a view being freed stops
    // here.
    if (!FAboutRowViewModelList || ItemIndex < 0 || ItemIndex >= FLvInfo->Count()) return;
    const TAboutRowViewModel* vm = FAboutRowViewModelList->GetByRowIndex(ItemIndex);
    if (!vm || vm->FCommand == TAboutRowCommand::arc_None) return;
    // A second tap before the first has run is dropped.
    if (FTapInCorso) return;
    FTapInCorso = true;
    // The command is copied because the list may be refilled or freed during the delay, which
    // would leave vm pointing at nothing.
    const TAboutRowViewModel copia = *vm;
    TTimerOneShot::Start(FMA_D::kRitardoMs, this, [this, copia] {
        // A confirmation may wait in a loop of its own, during which the view can be freed.
        const QPointer<TFrame_Main_Aiuto> self(this);
        TUIExceptionGuard::Esegui(u"AIUTO.Comando"_s, [this, copia] { EseguiComando(copia); });
        // Cleared after the command has finished, so taps made while a confirmation is open are
        // dropped. The flag is a member, so it is touched only if the view survived.
        if (self) FTapInCorso = false;
    });
}

void TFrame_Main_Aiuto::EseguiComando(const TAboutRowViewModel& a_vm) {
    switch (a_vm.FCommand) {
        case TAboutRowCommand::arc_OpenURL:
            if (!a_vm.FURL.isEmpty()) (void)OpenHttpURLInDefaultBrowser_ChiediConferma(TUrlQualeEnum::urlq_Generico, a_vm.FURL);
            break;
        case TAboutRowCommand::arc_OpenFolder:
            // For folder rows FURL holds a path, not a web address. The path goes to the clipboard
            // before the folder is opened, and a failure of either step is not reported here.
            if (!a_vm.FURL.isEmpty()) {
                (void)StringToClipboard(a_vm.FURL);
                (void)TDefaultBrowser::Explore(a_vm.FURL);
            }
            break;
        case TAboutRowCommand::arc_SendEMail:
        case TAboutRowCommand::arc_None:
            break;
    }
}
