#pragma once
// Why a file or a folder cannot be used, in the operator's words: the reason a start-up or a
// load puts after the name of what failed. Never raise.

#include <QString>

// What a JSON file holds at its root.
enum class TJSONFile_Radice { Oggetto, Elenco };

// Why the file cannot be read as a JSON object (or, with TJSONFile_Radice::Elenco, an array):
// "il file è vuoto", "il testo non è JSON valido: il file potrebbe essere troncato", "il testo
// non è UTF-8 valido", ...; empty when it holds what it should, whose content its reader still
// judges. Blank, "{}", "null" and "{null}" (after an optional byte-order mark) count as empty.
QString JSONFile_MotivoNonLeggibile(const QString& a_fileName, TJSONFile_Radice a_radice = TJSONFile_Radice::Oggetto);

// Empty when a file can be created in the folder (tried with a temporary file, removed at
// once); otherwise why not, with the system's reason.
QString Cartella_MotivoNonScrivibile(const QString& a_folder);

// Empty when the file can be replaced (tried without touching it: a temporary file beside it,
// dropped); otherwise why not, with the system's reason.
QString File_MotivoNonScrivibile(const QString& a_fileName);
