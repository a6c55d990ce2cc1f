/*
 * Reads a settings file, sets a damaged one aside and tells the operator. LeggiTesto yields the
 * text or the reason, Conserva turns a reason into a sentence plus a hash of the bytes, and
 * Dichiara uses that hash to avoid telling the same damage twice. What Dichiara has told is
 * remembered until the process ends and is shared by all threads.
 */
#include "Foundation/FileDanneggiato_Unit.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSet>
#include <mutex>

#include "Foundation/CopiaDiRiserva_Unit.h"
#include "Foundation/DialogService_AnyThread_Unit.h"
#include "Foundation/FileDiagnostica_Unit.h"
#include "Foundation/Format_Unit.h"
#include "Foundation/QBX_JSON_Helper_Unit.h"

using namespace Qt::StringLiterals;

bool TFileDanneggiato::LeggiTesto(const QString& a_path, QString& a_testo, QString& a_motivo) {
    a_testo.clear();
    a_motivo.clear();
    QFile f(a_path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly)) bytes = f.readAll();
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        a_motivo = JSONFile_MotivoNonLeggibile(a_path);
        // The diagnosis opens the file again and may find nothing wrong this time; a failure still
        // needs a reason.
        if (a_motivo.isEmpty()) a_motivo = u"il file non può essere letto"_s;
        return false;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    a_testo = QString::fromUtf8(bytes);
    if (IsEmptyJSONText(a_testo)) a_motivo = u"il file è vuoto"_s;
    return true;
}

TFileDanneggiato_Copia TFileDanneggiato::Conserva(const QString& a_cosa, const QString& a_path, const QString& a_motivo,
                                                  const QString& a_poi) {
    TFileDanneggiato_Copia r;
    QFile f(a_path);
    // The hash stays 0 when the file cannot be opened.
    if (f.open(QIODevice::ReadOnly)) r.Impronta = qHash(f.readAll());
    const QString perche = CopiaDiRiserva_Conserva(a_path);
    r.Conservato = perche.isEmpty();
    r.Testo = Format(u"%s \"%s\" non si legge: %s. "_s, {a_cosa, a_path, a_motivo}) + CopiaDiRiserva_Frase(a_path, perche, a_poi);
    return r;
}

void TFileDanneggiato::Dichiara(const QString& a_tag, const TFileDanneggiato_Copia& a_copia, const QString& a_testo, bool a_ogniVolta) {
    static std::mutex s_lock;
    static QSet<QString> s_detti;
    bool mostra = a_ogniVolta;
    if (!mostra) {
        // Text and hash together: new damage in the same file can have the same text but other
        // bytes, and is then shown again.
        const QString chiave = a_testo + QLatin1Char('#') + QString::number(a_copia.Impronta);
        std::lock_guard<std::mutex> guard(s_lock);
        mostra = !s_detti.contains(chiave);
        s_detti.insert(chiave);
    }
    qWarning().noquote() << u"["_s + a_tag + u"] "_s + a_testo;
    if (mostra) TDialogService_AnyThread::MostraMessaggio(a_testo);
}
