#pragma once
// Helpers of the topology tests: a private documents folder per test (the season folder and
// the bundle inside it), the pictures and data shipped in the source tree, and small builders.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <memory>

#include "../Foundation/PathsTestFolder.h"
#include "Foundation/TCalvexaPathHelper_Unit.h"
#include "Modelli/Topologia/TSettore_Unit.h"
#include "Modelli/Topologia/TSpiaggia_Unit.h"
#include "Modelli/Topologia/TTopologia_Unit.h"

namespace topologia_test {

// A private documents folder with the bundle folder fixed in it, both put back afterwards.
class TCartellaDocumenti : public TTempDocumentsFolder {
public:
    QString Documenti() const { return Path(); }
    QString Stagione() const { return TCalvexaPathHelper::GetFolder_Documents_Calvexa(); }
    QString Bundle() const { return TCalvexaPathHelper::GetFolder_Bundle(); }
};

// The bundle as it is kept in the source tree.
inline QString BundleSorgenti() {
    return QDir::cleanPath(calvexa_test::TestDataDir() + QStringLiteral("/../../resources/Bundle"));
}

// Copies a folder of the source bundle ("Immagini/IconeArea", "DatiIniziali") into a bundle.
inline bool CopiaDalBundleSorgenti(const QString& a_relativo, const QString& a_bundle) {
    // Absolute, so that the names the iterator gives are relative to it even when the data
    // folder was given as a relative path.
    const QString from = QDir(BundleSorgenti() + QLatin1Char('/') + a_relativo).absolutePath();
    if (!QFileInfo(from).isDir()) return false;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    const QDir fromDir(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString to = a_bundle + QLatin1Char('/') + a_relativo + QLatin1Char('/') + fromDir.relativeFilePath(file);
        QDir().mkpath(QFileInfo(to).path());
        QFile::remove(to);
        if (!QFile::copy(file, to)) return false;
    }
    return true;
}

inline bool ScriviFile(const QString& a_path, const QByteArray& a_bytes) {
    QDir().mkpath(QFileInfo(a_path).path());
    QFile f(a_path);
    return f.open(QIODevice::WriteOnly) && f.write(a_bytes) == a_bytes.size();
}

inline QByteArray LeggiFile(const QString& a_path) {
    QFile f(a_path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline std::unique_ptr<TCellaNelSettore> Cella(const QString& a_id, int32_t a_riga = 0, int32_t a_colonna = 0,
                                               bool a_visibile = true) {
    auto c = std::make_unique<TCellaNelSettore>();
    c->CellaId = a_id;
    c->RigaFisica = a_riga;
    c->Colonna = a_colonna;
    c->Visibile = a_visibile;
    return c;
}

inline std::unique_ptr<TSettore> Settore(const QString& a_id, const QString& a_codice = QString()) {
    auto s = std::make_unique<TSettore>();
    s->SettoreId = a_id;
    s->SettoreCodice = a_codice;
    return s;
}

inline std::unique_ptr<TSpiaggia> Spiaggia(const QString& a_id, const QString& a_codice = QString(),
                                           const QString& a_nome = QString()) {
    auto s = std::make_unique<TSpiaggia>();
    s->Id = a_id;
    s->Codice = a_codice;
    s->Nome = a_nome;
    return s;
}

// a_spiaggia as the grid editor draws it, with a_settore its one sector: a row of a_ombrelloni
// umbrellas 2 x 2 metres, 3 metres apart, the i-th "{<a_prefisso>i}" coded "<the sector's code>i".
inline std::unique_ptr<TSpiaggia> SpiaggiaInFila(std::unique_ptr<TSpiaggia> a_spiaggia,
                                                 std::unique_ptr<TSettore> a_settore, const QString& a_prefisso,
                                                 int a_ombrelloni) {
    a_spiaggia->VersioneEditor = 2;
    for (int i = 1; i <= a_ombrelloni; ++i) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = QLatin1Char('{') + a_prefisso + QString::number(i) + QLatin1Char('}');
        c->Codice = a_settore->SettoreCodice + QString::number(i);
        c->NumeroNelSettore = i;
        c->TipoCella = 11;
        c->Visibile = true;
        c->Layout_PosX = 2 + 3 * i;
        c->Layout_PosY = 2;
        c->Layout_Larghezza = c->Layout_Altezza = 2;
        a_settore->Add(std::move(c));
    }
    a_spiaggia->Settori()->Add(std::move(a_settore));
    return a_spiaggia;
}

// A beach of one sector ("{SEC}") added to a_topologia, its spots of these ids in this order.
inline void SpiaggiaDiUnSettore(TTopologia& a_topologia, const QString& a_spiaggia, const QStringList& a_celle) {
    auto beach = Spiaggia(a_spiaggia);
    auto sector = Settore(QStringLiteral("{SEC}"));
    for (const QString& id : a_celle) {
        auto c = std::make_unique<TCellaNelSettore>();
        c->CellaId = id;
        sector->Add(std::move(c));
    }
    beach->Settori()->Add(std::move(sector));
    (void)a_topologia.Spiagge()->Add(std::move(beach));
}

}  // namespace topologia_test
