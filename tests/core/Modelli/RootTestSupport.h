#pragma once
// Helpers of the tests of the application-data root: a private documents folder per test with
// the root emptied before and after, the hooks the root installs put back afterwards, and small
// topology builders.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <memory>

#include "../Foundation/PathsTestFolder.h"
#include "DialogoScriptato.h"
#include "Foundation/DialogService_Unit.h"
#include "Modelli/Catalogo/Calvexa_Pacchetti_Unit.h"
#include "Modelli/Prezzi/Calvexa_Stagioni_Unit.h"
#include "Modelli/Radice/TCalvexa_Unit.h"
#include "Modelli/Prezzi/TListino_GrigliaPrezzi_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Prezzi/TSpot_PriceListRow_Helper_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"
#include "Modelli/Radice/Utenti_Unit.h"
#include "TestSupport.h"

namespace root_test {

inline void SvuotaRoot() {
    TCalvexa& root = TCalvexa::Instance();
    root.DeallocaDati();
    root.ControllerDelModelloTopologia()->Modello_Dealloca();
    TSpot_PriceListRow_Helper::Cache_Clear();
}

class RootTest : public testing::Test {
protected:
    void SetUp() override {
        FOldDati = TPacchetti_DatiDelProgetto::Get();
        FOldFonte = TListino_GrigliaPrezzi::FonteTitoli();
        TUtente_PasswordHash::ImpostaIterazioniPerTest(1000);
        SvuotaRoot();
        TCalvexa::InstallaServizi();
    }
    void TearDown() override {
        SvuotaRoot();
        TUtente_PasswordHash::ImpostaIterazioniPerTest(0);
        TCellaNelSettore::ImpostaRisolutoreFilaPerListino(nullptr);
        TStagioniApplicazione::SetAccessor(nullptr);
        TPacchetti_DatiDelProgetto::Imposta(FOldDati);
        TListino_GrigliaPrezzi::ImpostaFonteTitoli(FOldFonte);
    }

    // Unpacks the program's bundle into the season folder, as the start does.
    static bool EstraiBundle() {
        QString error;
        const bool ok = TCalvexaPathHelper::EstraiBundleDalleRisorse(&error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }
    static QByteArray Leggi(const QString& a_path) { return TTempDocumentsFolder::ReadFile(a_path); }
    // Every file of the season folder but the logs and the bundle, with its bytes.
    QMap<QString, QByteArray> FileDelProgetto() const {
        QMap<QString, QByteArray> out;
        const QString season = FDocs.Season();
        QDirIterator it(season, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString rel = QDir(season).relativeFilePath(file);
            if (rel.startsWith(QStringLiteral("Log/")) || rel.startsWith(QStringLiteral("Bundle/"))) continue;
            out.insert(rel, Leggi(file));
        }
        return out;
    }
    // The same without the local cache's own folder.
    QMap<QString, QByteArray> FileDelProgettoSenzaCache() const {
        QMap<QString, QByteArray> out = FileDelProgetto();
        for (const QString& nome : out.keys())
            if (nome.startsWith(QStringLiteral("ServerCache/"))) out.remove(nome);
        return out;
    }

    TTempDocumentsFolder FDocs;

private:
    TPacchetti_DatiDelProgetto FOldDati;
    std::shared_ptr<const IListino_GrigliaPrezzi_FonteTitoli> FOldFonte;
};

// A root test whose questions and messages go to a scripted dialog service (FDialoghi: every
// question answered No unless the test says otherwise).
class RootTestConDialoghi : public RootTest {
protected:
    void SetUp() override {
        RootTest::SetUp();
        calvexa_test::EnsureApp();
        FDialoghi = std::make_shared<kit_test::TDialogoScriptato>();
        TDialogService::Install(FDialoghi);
    }
    void TearDown() override {
        TDialogService::Install(nullptr);
        RootTest::TearDown();
    }

    std::shared_ptr<kit_test::TDialogoScriptato> FDialoghi;
};

inline std::unique_ptr<TCellaNelSettore> Cella(const QString& a_id, TIconeArea_Insieme_Enum a_tipo, int32_t a_fila,
                                               int32_t a_riga = 0, int32_t a_colonna = 0) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    c->TipoCella = a_tipo;
    c->FilaPerListino = a_fila;
    c->RigaFisica = a_riga;
    c->Colonna = a_colonna;
    c->Visibile = true;
    c->Codice = a_id;
    return c;
}

inline std::unique_ptr<TSettore> Settore(const QString& a_id, TIconeArea_Insieme_Enum a_tipo = 11) {
    auto s = std::make_unique<TSettore>();
    s->SettoreId = a_id;
    s->SettoreCodice = a_id;
    s->TipoCella = a_tipo;
    return s;
}

inline std::unique_ptr<TSpiaggia> Spiaggia(const QString& a_id, const QString& a_nome, int32_t a_posizione = 0) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Nome = a_nome;
    s->Codice = a_id;
    s->PosizioneOrdinale = a_posizione;
    return s;
}

// Hands the topology to the root as the one in use.
inline void ImpostaTopologiaDelProgetto(std::unique_ptr<TTopologia> a_topologia) {
    TCalvexa::Instance().ControllerDelModelloTopologia()->Modello_Set_TakeOwnership(std::move(a_topologia));
}

}  // namespace root_test
