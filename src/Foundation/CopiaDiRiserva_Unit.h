#pragma once
// "<file>.bak": the copy of a file that does not read, kept before anything is written over it,
// so that what a person, a crash or another version left there can still be looked at or put
// back. Never raise.

#include <QString>

// a_fileName + ".bak".
QString CopiaDiRiserva_NomeFile(const QString& a_fileName);

// Keeps the file's bytes as "<file>.bak", the older copy replaced in one step (a copy that
// already holds the same bytes is left as it is). Empty when kept; otherwise why not, with the
// system's reason.
QString CopiaDiRiserva_Conserva(const QString& a_fileName);

// What a message about a damaged file says of its copy: "Il file è stato conservato come
// "<bak>"." for an empty a_motivo, else "Non è stato possibile conservarne una copia come
// "<bak>" (<motivo>)."; a_poi goes before the closing full stop ("; si usa la configurazione
// predefinita").
QString CopiaDiRiserva_Frase(const QString& a_fileName, const QString& a_motivo, const QString& a_poi = QString());
