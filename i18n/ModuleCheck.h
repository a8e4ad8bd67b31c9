#pragma once

#include <QByteArrayView>
#include <QString>

// The check of a language module (a compiled translation file, .qm) before it is put in force.
// Qt trusts the lengths inside the file's messages when it looks a text up: one damaged length
// sends it reading outside the file at the first translated text, and the program dies at every
// start. So every length is walked here first, in the file as it came (built here or copied in
// by hand): the blocks after the file's magic, each message record of the messages block, the
// hash table's pointers to those records, the table of contexts.
//
// Empty when the module is sound; otherwise where it is damaged, for the event log (Italian,
// as every line of the log).
QString moduleDamage(QByteArrayView module);
