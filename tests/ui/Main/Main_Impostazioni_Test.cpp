// The settings views of the main window: the users' catalogue and its editor, the company
// profile, the data-maintenance window, the LAN server's project list, and the commands 212, 21
// and 991 that open them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QToolButton>
#include <unistd.h>

#include "../../core/Foundation/PathsTestFolder.h"
#include "../../core/RESTClient/RESTClientTestSupport.h"
#include "../Kit/DialogoScriptato_TestSupport.h"
#include "../Kit/KitUiTestSupport.h"
#include "App/AziendaSoggetto_Profilo_Unit.h"
#include "Foundation/DialogService_Unit.h"
#include "CacheDeiDatiSulServer/ElencoProgetti_Unit.h"
#include "FakeLanServer.h"
#include "FakeProjectTable.h"
#include "UI/Kit/Frame_BarraInferioreComandi_PerElenco_Unit.h"
#include "UI/Kit/Frame_ElencoBasePerAddEdit_Unit.h"
#include "UI/Kit/TQBX_ListView_Unit.h"
#include "Foundation/ListView_Row_ViewModel_Base_Unit.h"
#include "UI/Main/Form_Configurazione_Unit.h"
#include "UI/Main/Frame_AziendaSoggetto_Phone_Portrait_Unit.h"
#include "UI/Main/Frame_ElencoProgetti_Unit.h"
#include "UI/Main/Frame_Utente_AddEdit_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Repository_Unit.h"
#include "Modelli/Catalogo/Modello_AziendaSoggetto_Unit.h"
#include "App/ServicesRegistrationHelper_Unit.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "RESTClient/TClientConnectionController_Unit.h"
#include "Data/TQBX_DbLocalController_Unit.h"
#include "Foundation/Traduci_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"

using namespace Qt::StringLiterals;

namespace Main_Impostazioni_Test_detail {

using kit_test::AttendiFinche;

namespace {

// Gives each test a temporary documents folder and a scripted dialog that records messages and
// questions and answers with Risposta. The dialog service and the hash iteration count are static,
// so TearDown has to set them again for the tests that follow.
class Impostazioni : public ::testing::Test {
protected:
    void SetUp() override {
        // Password hashing is made slow on purpose through its iterations; a low count keeps the
        // tests quick.
        TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
        FDialogo = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialogo);
        TServicesRegistrationHelper::InizializzaUnit();
    }
    void TearDown() override {
        // Background jobs may still use the dialog service or the temporary folder, so they are
        // waited for before either goes away.
        QThreadPool::globalInstance()->waitForDone();
        TDialogService::Install(nullptr);
        TUtente_PasswordHash::ImpostaIterazioniPerTest(0);
    }
    // Writes three enabled users out of alphabetical order, so a sorted list is distinguishable
    // from the file's order. Only {A} is an administrator, which the test on the last
    // administrator relies on.
    static void ScriviUtenti() {
        auto list = std::make_unique<TUtente_List>();
        const auto add = [&](const QString& id, const QString& nome, TUtenteRoleEnum r) {
            auto u = std::make_unique<TUtente>();
            u->SetId(id);
            u->SetUserName(nome);
            u->SetRole(r);
            u->SetIsEnabled(true);
            (void)list->Add(std::move(u));
        };
        add(u"{Z}"_s, u"zeno"_s, TUtenteRoleEnum::ur_LimiteB);
        add(u"{A}"_s, u"anna"_s, TUtenteRoleEnum::ur_Amministratore);
        add(u"{M}"_s, u"marco"_s, TUtenteRoleEnum::ur_LimiteA);
        QString err;
        ASSERT_TRUE(TUtente_Repository::Write(list.get(), err));
    }
    // Returns the texts in display order, leaving out headers and footers, so comparing the result
    // checks both content and sorting.
    static QStringList Righe(TQBX_ListView* a_lv) {
        QStringList out;
        for (int i = 0; i < a_lv->Count(); ++i)
            if (!a_lv->Item(i)->IsHeaderOrFooter()) out << a_lv->Item(i)->Text();
        return out;
    }
    // A catalogue shown as the main window shows it.
    static std::unique_ptr<QWidget> Ospite(QWidget* a_view, QSize a_size = QSize(420, 640)) {
        // The host owns the view from setParent on, so the caller must keep the returned pointer
        // for as long as it uses the view. The view is parented before show() so that it becomes
        // visible together with its host.
        auto host = std::make_unique<QWidget>();
        host->resize(a_size);
        a_view->setParent(host.get());
        a_view->setGeometry(host->rect());
        host->show();
        return host;
    }

    // Members outlive TearDown, so the folder is still there while the background jobs finish.
    TTempDocumentsFolder FDocs;
    std::shared_ptr<kit_test::TDialogoScriptato> FDialogo;
};

// Gives null when the open editor is of another class, since qobject_cast checks the type.
TFrame_Utente_AddEdit* Editor(TFrame_ElencoBasePerAddEdit* a_v) { return qobject_cast<TFrame_Utente_AddEdit*>(a_v->AddEditView()); }

}  // namespace

// A single view goes through an edit, an addition and a refused edit, so each part starts from the
// users file and the list the previous part left.
TEST_F(Impostazioni, TheUsersListByNameAddAndEditThroughTheEditorAndTwoQuickSavesSaveOnce) {
    ScriviUtenti();
    TFrame_ElencoBasePerAddEdit* v = TView_Utenti::CreateView(nullptr);
    auto host = Ospite(v);
    // These two calls stand in for the entry animation the main window would run. The list is
    // checked straight after them, without waiting.
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    EXPECT_EQ(Righe(v->LvElenco()), (QStringList{u"anna"_s, u"marco"_s, u"zeno"_s}));
    kit_test::SalvaPng(host.get(), u"utenti_elenco"_s);

    // Editing marco: the password field starts empty, a new password is stored hashed.
    const auto* vm = v->VMList()->Find_ByModelId(u"{M}"_s);
    ASSERT_TRUE(vm);
    // Rows are opened by the id of their view model, not by the user's id, hence the lookup by {M}
    // first.
    ASSERT_TRUE(v->ApriAddEditView(vm->ViewModelId()));
    TFrame_Utente_AddEdit* e = Editor(v);
    ASSERT_TRUE(e);
    ASSERT_TRUE(AttendiFinche([&] { return e->isVisible(); }));
    EXPECT_EQ(e->EdtNome()->text(), u"marco"_s);
    EXPECT_TRUE(e->EdtPassword()->text().isEmpty());
    EXPECT_EQ(e->EdtPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(e->EdtPassword()->maxLength(), 20);
    e->EdtPassword()->setText(QString(25, u'p'));
    EXPECT_EQ(e->EdtPassword()->text().size(), 20);  // the field takes 20, the login's limit
    // A full field would reject every typed character, so it is emptied before the typing test.
    e->EdtPassword()->clear();
    // Typing takes a different path from setText, so the limit is tried again with key events: 21
    // are sent and 20 stay. Those 20 characters are the password checked after the save.
    QTest::keyClicks(e->EdtPassword(), QString(21, u'k'));
    EXPECT_EQ(e->EdtPassword()->text(), QString(20, u'k'));
    for (int i = 0; i < 3; ++i) {
        e->Tc()->setCurrentIndex(i);
        kit_test::SalvaPng(e, u"utente_editor_%1"_s.arg(i));
    }
    e->EdtDescrizione()->setText(u"Marco cassa"_s);
    // Taken before the save, so that the comparison below proves the file was really rewritten.
    const QByteArray prima = TTempDocumentsFolder::ReadFile(TUtente_Repository::GetLocalFilePathAndName());
    e->sbtnIndietroClick();
    e->sbtnIndietroClick();  // the second press is ignored
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    const QByteArray dopo = TTempDocumentsFolder::ReadFile(TUtente_Repository::GetLocalFilePathAndName());
    EXPECT_NE(prima, dopo);
    QString err;
    auto list = TUtente_Repository::Read(err);
    ASSERT_TRUE(list);
    // Still three users: the edit changed marco's record and added no second one.
    EXPECT_EQ(list->Count(), 3);
    const TUtente* marco = list->Find(u"{M}"_s);
    EXPECT_EQ(marco->Description(), u"Marco cassa"_s);
    // The password can be checked only by comparing, as what is stored is the PBKDF2 hash and not
    // the text.
    EXPECT_TRUE(marco->Compare_Password(QString(20, u'k')));
    EXPECT_EQ(marco->UserPasswordType(), kUserPasswordType_PBKDF2);
    EXPECT_TRUE(FDialogo->Messaggi.isEmpty()) << FDialogo->Messaggi.join(u"|"_s).toStdString();
    // The editor being closed does not mean the row click has ended; the next row is opened only
    // after both.
    ASSERT_TRUE(AttendiFinche([&] { return !v->RowClickInCorso(); }));

    // Adding a user: the editor opens on the new row; its name is saved with the row.
    const int32_t nuovo = v->AggiungiRiga();
    // A failed addition returns -1, so a positive result means that a row was created.
    ASSERT_GT(nuovo, 0);
    e = Editor(v);
    ASSERT_TRUE(AttendiFinche([&] { return e->isVisible(); }));
    e->EdtNome()->setText(u"bruno"_s);
    e->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    list = TUtente_Repository::Read(err);
    EXPECT_EQ(list->Count(), 4);
    // marco is now listed by his description. The order follows the shown text and is case
    // sensitive: "M" (code 77) comes before "a" (97), so "Marco cassa" stands ahead of "anna".
    EXPECT_EQ(Righe(v->LvElenco()), (QStringList{u"Marco cassa"_s, u"anna"_s, u"bruno"_s, u"zeno"_s}));
    kit_test::SalvaPng(host.get(), u"utenti_elenco_dopo"_s);

    // A name already used is refused and the editor stays.
    ASSERT_TRUE(AttendiFinche([&] { return !v->RowClickInCorso(); }));
    ASSERT_TRUE(v->ApriAddEditView(v->VMList()->Find_ByModelId(u"{Z}"_s)->ViewModelId()));
    e = Editor(v);
    ASSERT_TRUE(AttendiFinche([&] { return e->isVisible(); }));
    e->EdtNome()->setText(u"anna"_s);
    e->sbtnIndietroClick();
    // No message has been raised up to this point, so the first one to appear is the refusal.
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(TTraduci::Id(1591))) << FDialogo->Messaggi.last().toStdString();
    EXPECT_TRUE(v->AddEditViewAperta());
    // After a refusal the back button must be free again; otherwise the user could not correct the
    // name and retry.
    EXPECT_FALSE(e->PulsanteIndietroInCorso());
    e->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    // Called while the view still exists; the host deletes it when the test ends.
    v->PrimaDiChiamareFree();
}

// A file that cannot be parsed must not be treated as an empty list: an addition saved on top of
// it would wipe out the users it held.
TEST_F(Impostazioni, AnUnreadableUsersFileFailsEveryOperationWithAMessage) {
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(TUtente_Repository::GetLocalFilePathAndName(), "{ broken"));
    TFrame_ElencoBasePerAddEdit* v = TView_Utenti::CreateView(nullptr);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Errore: Impossibile leggere i dati."_s);
    EXPECT_EQ(v->LvElenco()->Count(), 0);
    EXPECT_EQ(v->AggiungiRiga(), -1);  // nothing to add to
    // The broken content must still be there byte for byte, so neither the loading nor the
    // attempted addition wrote to it.
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(TUtente_Repository::GetLocalFilePathAndName()), QByteArray("{ broken"));
    v->PrimaDiChiamareFree();
}

// The administrator is taken away by switching the account off, not by changing the role. {A} is
// the only administrator in the file, so this save would leave none enabled.
TEST_F(Impostazioni, TheLastAdministratorCannotBeDemotedFromTheEditor) {
    ScriviUtenti();
    TFrame_ElencoBasePerAddEdit* v = TView_Utenti::CreateView(nullptr);
    auto host = Ospite(v);
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    ASSERT_TRUE(v->ApriAddEditView(v->VMList()->Find_ByModelId(u"{A}"_s)->ViewModelId()));
    TFrame_Utente_AddEdit* e = Editor(v);
    ASSERT_TRUE(AttendiFinche([&] { return e->isVisible(); }));
    e->SwitchAbilitato()->setChecked(false);
    // The warning under the switch appears as soon as it is turned off, before any save is tried.
    EXPECT_EQ(e->TxtAbilitatoInfo()->text(), TTraduci::Id(1588));
    e->sbtnIndietroClick();
    ASSERT_TRUE(AttendiFinche([&] { return !FDialogo->Messaggi.isEmpty(); }));
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"Deve restare almeno un amministratore abilitato."_s));
    QString err;
    // Read from the file again, so this checks what was stored and not what the editor shows.
    EXPECT_TRUE(TUtente_Repository::Read(err)->Find(u"{A}"_s)->IsEnabled());
    // The refused save leaves the editor open, so it is closed by cancelling.
    e->sbtnAnnullaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !v->AddEditViewAperta(); }));
    v->PrimaDiChiamareFree();
}

// --- the company profile ---

namespace {

// Builds a new model on every call, so a second call replaces the first: ScriviAzienda(1) followed
// by ScriviAzienda(2) leaves two addresses, not three. The addresses are named "Via 1", "Via 2"
// and so on; without a picture path none is stored.
void ScriviAzienda(int a_indirizzi, const QString& a_immagine = QString()) {
    auto model = std::make_unique<TAziendeSoggetto>();
    std::unique_ptr<TModel_Base> m = model->Aziende()->CreateModel();
    auto* az = static_cast<TAzienda*>(m.get());
    for (int i = 0; i < a_indirizzi; ++i) {
        // CreateModel hands over an object that belongs to no list yet; it is filled first and
        // then moved into the list, which takes ownership.
        std::unique_ptr<TModel_Base> ind = az->Indirizzi()->CreateModel();
        static_cast<TIndirizzo*>(ind.get())->SetRiga1(u"Via %1"_s.arg(i + 1));
        (void)az->Indirizzi()->Add(std::move(ind));
    }
    if (!a_immagine.isEmpty()) (void)az->IdentificazionePubblica()->Immagini()->SetFilePathAndName(a_immagine);
    (void)model->Aziende()->Add(std::move(m));
    ASSERT_TRUE(TModello_AziendaSoggetto_Repository::WriteAll(model.get()));
}

// The names by which Edit() finds the view's fields. A field missing from this list is not covered
// by the round trip test.
QStringList NomiCampi() {
    return {u"txt_IP_NomeBreve"_s,        u"txt_IP_Motto"_s,          u"txt_IP_NomeR1"_s,          u"txt_IP_NomeR2"_s,
            u"txt_IP_IndirizzoR1"_s,      u"txt_IP_IndirizzoR2"_s,    u"txt_IP_Recapito_Tel"_s,    u"txt_IP_Recapito_Email"_s,
            u"txt_IP_Recapito_SitoWeb"_s, u"txt_IP_Recapito_Social1"_s, u"txt_IP_Recapito_Social2"_s,
            u"edt_AZ_RagioneSocialeR1"_s, u"edt_AZ_RagioneSocialeR2"_s, u"edt_AZ_PartitaIVA"_s,    u"edt_AZ_PartitaIVA_UE"_s,
            u"edt_AZ_IndirizzoR1"_s,      u"edt_AZ_IndirizzoR2"_s,    u"edt_AZ_Recapiti_Tel"_s,    u"edt_AZ_Recapiti_Email"_s,
            u"edt_AZ_Recapiti_SitoWeb"_s};
}

// Opens the profile without a host and runs the two steps of the entry animation by hand. The
// caller owns the view, and each call makes a new one, so its fields come from the stored profile.
std::unique_ptr<TFrame_AziendaSoggetto_Phone_Portrait> ApriAzienda() {
    auto v = std::make_unique<TFrame_AziendaSoggetto_Phone_Portrait>();
    v->resize(420, 720);
    v->show();
    v->PreparaPerAnimazioneDiIngresso({});
    v->AnimazioneDiAperturaTerminata();
    return v;
}

// The result says only that the closing ended in time; whether the profile was saved comes back in
// a_chiuso. A failed save therefore gives true with a_chiuso false. The callback keeps a reference
// to a_chiuso after this returns, so the variable must live as long as the view can still report a
// close.
bool Salva(TFrame_AziendaSoggetto_Phone_Portrait* a_v, bool& a_chiuso) {
    a_chiuso = false;
    a_v->SetOnClose([&a_chiuso](int32_t, bool a_salvato) { a_chiuso = a_salvato; });
    a_v->btnSalvaEChiudiClick();
    a_v->btnSalvaEChiudiClick();  // once
    return AttendiFinche([&] { return !a_v->ChiusuraInCorso(); });
}

}  // namespace

// With one stored address the view edits it in place; with two it must leave both alone.
TEST_F(Impostazioni, EveryCompanyFieldGoesRoundTripAndBothAddressesAreKept) {
    ScriviAzienda(1);
    auto v = ApriAzienda();
    const QStringList nomi = NomiCampi();
    for (const QString& n : nomi) {
        ASSERT_TRUE(v->Edit(n)) << n.toStdString();
        // Each field gets a value made from its own name, so two fields swapped on saving or
        // loading would show up.
        v->Edit(n)->setText(u"v_"_s + n);
    }
    kit_test::SalvaPng(v.get(), u"azienda_descrizione"_s);
    v->TcPrincipale()->setCurrentIndex(1);
    kit_test::SalvaPng(v.get(), u"azienda_azienda"_s);
    bool chiuso = false;
    ASSERT_TRUE(Salva(v.get(), chiuso));
    EXPECT_TRUE(chiuso);
    // A second view is opened to read the values back from storage, not from the widgets that were
    // just filled.
    auto w = ApriAzienda();
    for (const QString& n : nomi) EXPECT_EQ(w->Edit(n)->text(), u"v_"_s + n) << n.toStdString();
    auto model = TModello_AziendaSoggetto_Repository::ReadAll();
    // The address fields changed the existing address; a save that appended would give 2.
    EXPECT_EQ(model->GetAziendaCorrente()->Indirizzi()->Count(), 1);

    // Two addresses: neither is changed from this view.
    ScriviAzienda(2);
    auto x = ApriAzienda();
    // With two addresses this text has nowhere to go: it is typed and saved, yet must not reach
    // either one.
    x->Edit(u"edt_AZ_IndirizzoR1"_s)->setText(u"Altrove"_s);
    ASSERT_TRUE(Salva(x.get(), chiuso));
    model = TModello_AziendaSoggetto_Repository::ReadAll();
    const auto ind = model->GetAziendaCorrente()->Indirizzi()->ToArray();
    ASSERT_EQ(ind.size(), 2);
    EXPECT_EQ(ind[0]->Riga1(), u"Via 1"_s);
    EXPECT_EQ(ind[1]->Riga1(), u"Via 2"_s);
}

// The stored picture path points out of the images folder. The view must neither show that file
// nor overwrite or delete it, while a picture chosen by the user goes under a fixed name inside
// the folder.
TEST_F(Impostazioni, ABigPictureIsStoredAsAThumbnailAndAPathOutsideTheImagesFolderIsIgnored) {
    const QString cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Azienda();
    // The file the stored path "../../outside.png" names, seen from the images folder.
    const QString fuori = QDir::cleanPath(cartella + u"/../../outside.png"_s);
    QImage out(10, 10, QImage::Format_ARGB32);
    out.fill(Qt::red);
    ASSERT_TRUE(out.save(fuori));
    // Kept to compare after the save, as the file's mere existence would not reveal an overwrite.
    const QByteArray fuoriPrima = TTempDocumentsFolder::ReadFile(fuori);
    ScriviAzienda(0, u"../../outside.png"_s);
    auto v = ApriAzienda();
    EXPECT_TRUE(v->Immagine().isNull());  // the outside file is not shown either
    QImage grande(3000, 2000, QImage::Format_RGB32);
    grande.fill(QColor(20, 120, 200));
    const QString scelta = QDir(FDocs.Path()).filePath(u"grande.png"_s);
    ASSERT_TRUE(grande.save(scelta));
    // Replaces the file picker, so no dialog opens and the choice is always the big picture.
    v->FScegliFile = [scelta] { return scelta; };
    v->RectanglePrincipaleClick();
    EXPECT_TRUE(v->Callout()->isVisible());
    kit_test::SalvaPng(v.get(), u"azienda_callout"_s);
    v->btnSelectImageClick();
    EXPECT_FALSE(v->Callout()->isVisible());
    // The width is the larger side, so it sets the scale: 3000 becomes 1024. The height works out
    // at 682.67 and is cut to 682, not rounded to 683.
    EXPECT_EQ(v->Immagine().width(), 1024);
    EXPECT_EQ(v->Immagine().height(), 682);  // 2000 * 1024 / 3000, within 1024 x 1024
    kit_test::SalvaPng(v.get(), u"azienda_immagine"_s);
    bool chiuso = false;
    ASSERT_TRUE(Salva(v.get(), chiuso));
    EXPECT_TRUE(chiuso);
    EXPECT_EQ(TTempDocumentsFolder::ReadFile(fuori), fuoriPrima);
    // The stored name does not depend on the chosen file: grande.png ends up as azienda_sogg.png.
    const QString dentro = QDir(cartella).filePath(u"azienda_sogg.png"_s);
    ASSERT_TRUE(QFileInfo::exists(dentro));
    EXPECT_EQ(QImage(dentro).size(), QSize(1024, 682));
    // An empty picture deletes that file and the stored path.
    auto w = ApriAzienda();
    EXPECT_FALSE(w->Immagine().isNull());
    // Only removes the picture from the view; the file and the path are checked after the save
    // that follows.
    w->btnImgEliminaClick();
    ASSERT_TRUE(Salva(w.get(), chiuso));
    EXPECT_FALSE(QFileInfo::exists(dentro));
    EXPECT_TRUE(QFileInfo::exists(fuori));
    EXPECT_TRUE(TModello_AziendaSoggetto_Repository::ReadAll()->GetAziendaCorrente()->IdentificazionePubblica()->Immagini()->GetFilePathAndName().isEmpty());
    // A picture that cannot be read leaves the one on show.
    ASSERT_TRUE(TTempDocumentsFolder::WriteFile(QDir(FDocs.Path()).filePath(u"rotta.png"_s), "not a png"));
    w->CaricaImmagineDaFile(QDir(FDocs.Path()).filePath(u"rotta.png"_s));
    // The picture of w was removed above, so the one on show is none, and the unreadable file must
    // leave it that way.
    EXPECT_TRUE(w->Immagine().isNull());
}

// The failure is provoked in the file system, so the real writing code runs into it. The view has
// to report it and must not announce a saved close.
TEST_F(Impostazioni, ACompanySaveThatCannotWriteShowsTheFailureAndStays) {
    ScriviAzienda(1);
    auto v = ApriAzienda();
    v->CaricaImmagineDaFile(QString());
    QImage img(50, 50, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString f = QDir(FDocs.Path()).filePath(u"p.png"_s);
    ASSERT_TRUE(img.save(f));
    v->CaricaImmagineDaFile(f);
    // The images folder cannot take the picture: a read-only folder, or (run as the superuser,
    // who writes anywhere) a folder in place of the picture's file.
    const QString cartella = TCalvexaPathHelper::GetFolder_Documents_Calvexa_Dati_Immagini_Azienda();
    // File permissions do not stop the superuser. A folder with the picture's name does: it
    // contains "x", so it is not empty and cannot simply be replaced by a file.
    if (geteuid() == 0)
        ASSERT_TRUE(QDir().mkpath(QDir(cartella).filePath(u"azienda_sogg.png/x"_s)));
    else
        ASSERT_TRUE(QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool chiuso = false;
    // True here means that the attempt ended, not that it succeeded; the line below checks that no
    // save was reported.
    ASSERT_TRUE(Salva(v.get(), chiuso));
    EXPECT_FALSE(chiuso);
    ASSERT_FALSE(FDialogo->Messaggi.isEmpty());
    // The message starts with a translated heading, and the details, which name the file, follow
    // on the next line.
    EXPECT_TRUE(FDialogo->Messaggi.last().startsWith(TTraduci::Id(37) + u"\n"_s)) << FDialogo->Messaggi.last().toStdString();
    EXPECT_TRUE(FDialogo->Messaggi.last().contains(u"azienda_sogg.png"_s));
    // Write permission is given back so that the temporary folder can be cleaned up.
    QFile::setPermissions(cartella, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// --- the data-maintenance window ---

TEST_F(Impostazioni, TheMaintenanceListAndCardShowTheStores) {
    // The form is on the stack, and its Manutenzione() paths are set before show(), because the
    // first showing fills the list from them.
    TForm_Configurazione f;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(f.Manutenzione().FileDb).path()));
    TQBX_DbLocalController::CreaDatabaseDaSchema(f.Manutenzione().FileDb);
    // Names a file that does not exist, so the list has to say that the model comes from the
    // schema.
    f.Manutenzione().FileTemplate = QDir(FDocs.Path()).filePath(u"nessuno.sdb"_s);
    f.show();
    ASSERT_TRUE(AttendiFinche([&] { return f.Righe().size() == 5 && f.LvDati()->Count() == 5; }));
    EXPECT_EQ(f.LvDati()->Item(4)->Detail(), TDatiLocali_Manutenzione::TestoModelloDalloSchema());
    kit_test::SalvaPng(&f, u"configurazione_elenco"_s);
    f.ApriScheda(u"5"_s);
    // The card is filled asynchronously. Both conditions are needed: no reading in progress, and a
    // label already written.
    ASSERT_TRUE(AttendiFinche([&] { return !f.SchedaInCorso() && !f.LblFileExists()->text().isEmpty(); }));
    EXPECT_EQ(f.LblFileExists()->text(), u"Dati locali presenti"_s);
    EXPECT_EQ(f.LblFileLeggibile()->text(), u"Integro"_s);
    EXPECT_TRUE(f.BtnDbBackup()->isVisible());
    kit_test::SalvaPng(&f, u"configurazione_scheda"_s);
    // "No" changes nothing and gives the button back.
    FDialogo->Risposta = false;
    f.btnDatiScheda_EliminaClick();
    // The flag is waited for even after a "No", because the question and its outcome need not be
    // finished when the click returns.
    ASSERT_TRUE(AttendiFinche([&] { return !f.EliminaInCorso(); }));
    EXPECT_TRUE(f.BtnElimina()->isEnabled());
    EXPECT_TRUE(QFileInfo::exists(f.Manutenzione().FileDb));
    // "Yes" deletes it after a backup, off the main thread.
    FDialogo->Risposta = true;
    f.btnDatiScheda_EliminaClick();
    ASSERT_TRUE(AttendiFinche([&] { return !f.EliminaInCorso(); }));
    EXPECT_EQ(FDialogo->Messaggi.last(), u"Eliminato."_s);
    EXPECT_FALSE(QFileInfo::exists(f.Manutenzione().FileDb));
    // The card refreshes itself after the deletion; the test does not open it again.
    ASSERT_TRUE(AttendiFinche([&] { return f.LblFileExists()->text() == u"Dati locali assenti"_s; }));
    // The template's card has neither button.
    f.ApriScheda(u"6"_s);
    // isVisibleTo asks whether the button would show if the form were visible, so it reads the
    // button's own state and not that of the window.
    EXPECT_FALSE(f.BtnElimina()->isVisibleTo(&f));
    EXPECT_FALSE(f.BtnCreaDefault()->isVisibleTo(&f));
    // Each new showing refills the list; activating it again without closing does not.
    const int prima = f.NumeroRiempimenti();
    f.FormActivate();
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives an
    // unwanted refill time to show itself.
    kit_test::Attendi(400);
    EXPECT_EQ(f.NumeroRiempimenti(), prima);
    f.close();
    f.show();
    // Exactly one more than before: closing and showing again refills once.
    ASSERT_TRUE(AttendiFinche([&] { return f.NumeroRiempimenti() == prima + 1; }));
    f.PrimaDiChiamareFree();
}

// --- the LAN server's projects ---

TEST_F(Impostazioni, TheLanProjectListShowsItsRowsRefusesAThirdAndSaysWhyAReadingFailed) {
    // The server is declared first, so it is destroyed after the table, the client and the view
    // that depend on it.
    calvexa_test::FakeLanServer server;
    calvexa_test::FakeProjectTable table{server};
    restclient_test::ScopedLockRetryPolicy policy{5, 10};
    ASSERT_TRUE(server.Start());
    auto client = restclient_test::LanController(server.Port(), restclient_test::TimeoutsFactory(1000, 1000, 3000));
    ASSERT_TRUE(client->Connect());
    // The view takes its connection from the global controller, so the test's client is installed
    // there and has to be removed again at the end.
    GetClientConnectionController().FmORMotClientController = client;
    TSQLRecordDefinizioneProgetto r;
    r.Codice = u"LIDO"_s;
    r.Descrizione = u"Lido del Sole"_s;
    r.CreatoDTUTC = 45400;
    table.Add(r);
    // A project with neither code nor description, to check that its row falls back to a text with
    // its id.
    table.Add(TSQLRecordDefinizioneProgetto{});
    TFrame_ElencoProgetti v;
    v.resize(420, 500);
    v.show();
    v.Aggiorna_Async();
    ASSERT_TRUE(AttendiFinche([&] { return v.LvProgetti()->Count() == 2; }));
    EXPECT_EQ(v.LvProgetti()->Item(0)->Text(), u"LIDO | Lido del Sole"_s);
    EXPECT_TRUE(v.LvProgetti()->Item(1)->Text().startsWith(TTraduci::Id(1113) + u" Id: "_s));
    kit_test::SalvaPng(&v, u"progetti_elenco"_s);
    // The server already holds two projects, so adding another is refused.
    EXPECT_FALSE(v.AggiungiSpiaggia());
    // Two quick refreshes: the list is shown once more, whole.
    v.sbtnAggiornaClick();
    v.sbtnAggiornaClick();
    // Lets the refreshes get under way; without the pause the next condition could be true simply
    // because no reading had begun.
    kit_test::Attendi(150);
    ASSERT_TRUE(AttendiFinche([&] { return !v.Controller()->LetturaInCorso(); }));
    // Two overlapping refreshes must not both append their rows, which would give 4.
    EXPECT_EQ(v.LvProgetti()->Count(), 2);
    // Delete one: the question names it; "No" keeps it.
    v.LvProgetti()->SetEditMode(true);
    v.LvProgetti()->Item(0)->SetChecked(true);
    FDialogo->Risposta = false;
    v.DeleteSelectedRows();
    ASSERT_FALSE(FDialogo->Domande.isEmpty());
    EXPECT_EQ(FDialogo->Domande.last(), u"Si desidera eliminare il progetto \"LIDO | Lido del Sole\" ?"_s);
    // Counted in the server's table, so the project was really kept and not just left in the list.
    EXPECT_EQ(table.Count(), 2);
    // A failed reading is shown with its reason, not as an empty list.
    table.SetFailing(true);
    v.Aggiorna_Async();
    // The reason appears in a label of the view and is waited for, as the reading runs in the
    // background.
    ASSERT_TRUE(AttendiFinche([&] { return v.LblStato()->isVisible(); }));
    EXPECT_TRUE(v.LblStato()->text().startsWith(u"Impossibile leggere l'elenco dei progetti dal server."_s));
    kit_test::SalvaPng(&v, u"progetti_errore"_s);
    v.PrimaDiChiamareFree();
    // The order matters: the view is told to stop first, then running jobs are waited for, and
    // only then is the shared client dropped, so no job loses the connection while using it.
    QThreadPool::globalInstance()->waitForDone();
    GetClientConnectionController().FmORMotClientController.reset();
}

}  // namespace Main_Impostazioni_Test_detail
