/*
 * Maps a context load status and the loaded tables to a damage kind, and maps each kind to its
 * enumerator name and to a message built on one shared prefix. CheckContextData passes on the
 * failures found while reading sections. For loads that read every section, it looks only at the
 * dictionary. ContextDamageMessage returns an empty string for kNone, so callers can test for any
 * message at all.
 */
#include "context/context_damage.h"

namespace velunia {

const char* ContextDamageName(ContextDamage damage) {
    switch (damage) {
    case ContextDamage::kNone:
        return "kNone";
    case ContextDamage::kNoCounts:
        return "kNoCounts";
    case ContextDamage::kBadCounts:
        return "kBadCounts";
    case ContextDamage::kSectionEnded:
        return "kSectionEnded";
    case ContextDamage::kEmptyExpression:
        return "kEmptyExpression";
    case ContextDamage::kEmptyDictionary:
        return "kEmptyDictionary";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "ContextDamage(?)";
}

ContextDamage CheckContextData(ContextLoadStatus status, const ContextTables& tables) {
    switch (status) {
    case ContextLoadStatus::kNoCounts:
        return ContextDamage::kNoCounts;
    case ContextLoadStatus::kBadCounts:
        return ContextDamage::kBadCounts;
    case ContextLoadStatus::kShortSection:
        return ContextDamage::kSectionEnded;
    case ContextLoadStatus::kEmptyExpression:
        return ContextDamage::kEmptyExpression;
    case ContextLoadStatus::kOk:
    case ContextLoadStatus::kVocOpenFailed:
    case ContextLoadStatus::kWordListFailed:
        // The sections were read to the end; without dictionary records no
        // word of a question can be restored or classed.
        if (tables.dictionary.allocated() && tables.dictionary.count() == 0)
            return ContextDamage::kEmptyDictionary;
        return ContextDamage::kNone;
    case ContextLoadStatus::kOpenFailed:
    case ContextLoadStatus::kNoDictionaryMemory:
        return ContextDamage::kNone; // shown by the loader in its own words
    }
    return ContextDamage::kNone;
}

std::string ContextDamageMessage(ContextDamage damage) {
    // Every damage message begins with this prefix.
    const std::string file = "Fi\xBAierul context.dat este deteriorat: ";
    switch (damage) {
    case ContextDamage::kNone:
        return {};
    case ContextDamage::kNoCounts:
        return file + "se termin\xE3 \xEEnainte de numerele de linii ale sec\xFEiunilor.";
    case ContextDamage::kBadCounts:
        return file + "numerele de linii ale sec\xFEiunilor nu pot fi citite.";
    case ContextDamage::kSectionEnded:
        return file + "o sec\xFEiune se termin\xE3 prea devreme.";
    case ContextDamage::kEmptyExpression:
        return file + "o expresie este goal\xE3.";
    case ContextDamage::kEmptyDictionary:
        return file + "dic\xFEionarul nu are nicio \xEEnregistrare.";
    }
    return {};
}

} // namespace velunia
