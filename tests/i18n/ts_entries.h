// SPDX-FileCopyrightText: The Slantor developers
//
// SPDX-License-Identifier: MIT

// The entries of a catalogue as translators leave it in translations/, read
// by the catalogue tests.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace slantor::testing {

inline QString cataloguePath(const QString& language)
{
    return QStringLiteral(SLANTOR_TRANSLATIONS_DIR "/slantor_%1.ts").arg(language);
}

/// One entry of a catalogue.
struct Entry {
    QString context;
    QString source;
    QStringList translations; ///< one, or one per plural form
    QString type;             ///< "unfinished", "vanished", "obsolete", or empty when done
    bool numerus = false;     ///< has plural forms
};

inline QList<Entry> readEntries(const QString& path, QString* error)
{
    QList<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entries.append(Entry{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (xml.name() == QLatin1String("source")) {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entries.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural entry holds its forms in numerusform elements.
            QString text;
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entries.last().translations.append(xml.readElementText());
            }
            if (entries.last().translations.isEmpty())
                entries.last().translations.append(text);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace slantor::testing
