/*
 * Keeps one picture file and its path in step: AggiungiImmagine sets Attachment only after the
 * save has succeeded, and the other two methods work from that path alone.
 */
#include "Modelli/Base/SendEMail_Data_Unit.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include "Foundation/DosUtils_Unit.h"
#include "Foundation/TCartellaTemporaneaPrivata_Unit.h"

bool TSendEMail_Data::AggiungiImmagine(const QImage* a_bitmap, const QString& a_nomeFile) {
    if (!a_bitmap || a_bitmap->isNull() || a_nomeFile.isEmpty()) return false;
    QString nome = a_nomeFile;
    if (!nome.contains(u'.')) nome += QStringLiteral(".png");
    // Only a plain name: the attachment stays inside the private folder.
    if (nome.contains(u'/') || nome.contains(u'\\') || nome == QStringLiteral(".") || nome == QStringLiteral(".."))
        return false;
    try {
        const QString path = TCartellaTemporaneaPrivata::FilePath(nome);
        if (path.isEmpty()) return false;
        (void)TDOSHelper::DeleteFile(path);
        const QString formato = QFileInfo(path).suffix().toLower();
        // A name such as "foto." has an empty suffix, so PNG is named outright; otherwise the null
        // format lets QImage choose by the suffix.
        if (!a_bitmap->save(path, formato.isEmpty() ? "png" : nullptr)) return false;
        Attachment = path;
        return true;
    } catch (...) {
        return false;
    }
}

bool TSendEMail_Data::AttachmentExists() const { return !Attachment.isEmpty() && QFileInfo::exists(Attachment); }

void TSendEMail_Data::DeleteAttachment() {
    if (!Attachment.isEmpty()) (void)TDOSHelper::DeleteFile(Attachment);
    // Cleared whatever the deletion answered, so a second call does nothing.
    Attachment.clear();
}
