#pragma once

#include "core/utils/enum_names.h"
#include "domain/entities/document.h"

#include <functional>
#include <variant>

namespace lirafon {

// The steps of a picked-file import, in order. Reading is part of picking and is never reported.
enum class ImportStage { picking, reading, extracting, saving };

template <>
struct EnumNames<ImportStage>
{
    static constexpr std::u16string_view values[] = {u"picking", u"reading", u"extracting", u"saving"};
};

// Called with each stage an import reaches; an empty function hears nothing.
using ImportStageCallback = std::function<void(ImportStage)>;

// A new library document, with its files and rows written.
struct ImportedDocument
{
    Document document;
};

// The stored document whose content hash equals the imported one; nothing was written.
struct DuplicateDocument
{
    Document existing;
};

using ImportOutcome = std::variant<ImportedDocument, DuplicateDocument>;

} // namespace lirafon
