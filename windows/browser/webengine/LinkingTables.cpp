// SPDX-License-Identifier: GPL-3.0-or-later
#include "LinkingTables.h"

#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace curves {

namespace {

using ProgramHeader = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

// Whether the linker wrote into the segment: text relocations make it patch read-only
// segments, and a read-only-after-relocation range is patched too. Such pages are the
// process's own copies, not the file's, and must stay.
bool linkerWroteInto(const dl_phdr_info &object, const ProgramHeader &segment)
{
    for (int i = 0; i < object.dlpi_phnum; ++i) {
        const ProgramHeader &header = object.dlpi_phdr[i];
        if (header.p_type == PT_GNU_RELRO && header.p_vaddr < segment.p_vaddr + segment.p_filesz &&
            segment.p_vaddr < header.p_vaddr + header.p_memsz)
            return true;
        if (header.p_type != PT_DYNAMIC)
            continue;
        const std::uintptr_t dynamic = object.dlpi_addr + header.p_vaddr;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the linker gives the load address as a number
        const auto *entry = reinterpret_cast<const DynamicEntry *>(dynamic);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
    }
    return false;
}

int releaseTables(dl_phdr_info *object, size_t, void *)
{
    const ProgramHeader *first = nullptr;
    for (int i = 0; i < object->dlpi_phnum && first == nullptr; ++i)
        if (object->dlpi_phdr[i].p_type == PT_LOAD)
            first = &object->dlpi_phdr[i];
    // Only a segment mapped from the file's start that is neither code nor data.
    if (first == nullptr || first->p_offset != 0 || (first->p_flags & (PF_W | PF_X)) != 0 ||
        linkerWroteInto(*object, *first))
        return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = object->dlpi_addr + first->p_vaddr;
    // Whole pages only: a last partial one may be mapped with the next segment.
    const std::uintptr_t end = (start + first->p_filesz) & ~(page - 1);
    if (start % page == 0 && end > start)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the linker gives the load address as a number
        madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
    return 0;
}

} // namespace

void releaseLinkingTables()
{
    dl_iterate_phdr(releaseTables, nullptr);
}

} // namespace curves
