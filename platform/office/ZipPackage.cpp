// Reading and writing zip archives in memory with libzip: buffer sources in, a kept buffer source out.
#include "platform/office/ZipPackage.h"

#include "platform/rtl/Error.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace office {
namespace {

struct ZipArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchivePtr = std::unique_ptr<zip_t, ZipArchiveCloser>;

struct ZipSourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSourcePtr = std::unique_ptr<zip_source_t, ZipSourceFreer>;

struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string zipReadEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, const char* name) {
    std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        throw rtl::Error(std::string("The zip entry \"") + name +
                         "\" cannot be read: " + zip_strerror(archive));
    std::string data(size, '\0');
    zip_int64_t got = size == 0 ? 0 : zip_fread(file.get(), data.data(), size);
    if (got < 0 || static_cast<zip_uint64_t>(got) != size)
        throw rtl::Error(std::string("The zip entry \"") + name + "\" is damaged.");
    return data;
}

[[noreturn]] void zipWriteFailed(zip_t* archive) {
    throw rtl::Error(std::string("The document cannot be written: ") + zip_strerror(archive));
}

} // namespace

ZipPackage ZipPackage::read(const std::string& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    ZipSourcePtr source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
    if (!source) throw rtl::Error("The document cannot be read: " + std::string(zip_error_strerror(&error)));
    ZipArchivePtr archive(zip_open_from_source(source.get(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw rtl::Error("The document is not a zip archive: " + reason);
    }
    source.release(); // the archive owns it now
    zip_error_fini(&error);

    ZipPackage package;
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
            throw rtl::Error("The document's zip directory is damaged: " +
                             std::string(zip_strerror(archive.get())));
        Entry entry;
        entry.name = stat.name;
        entry.directory = !entry.name.empty() && entry.name.back() == '/';
        if (stat.valid & ZIP_STAT_COMP_METHOD) entry.method = stat.comp_method;
        if (stat.valid & ZIP_STAT_MTIME) entry.modified = stat.mtime;
        if (!entry.directory)
            entry.data = zipReadEntry(archive.get(), static_cast<zip_uint64_t>(i), stat.size, stat.name);
        package.entries.push_back(std::move(entry));
    }
    return package;
}

std::string ZipPackage::write() const {
    zip_error_t error;
    zip_error_init(&error);
    ZipSourcePtr target(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!target)
        throw rtl::Error("The document cannot be written: " + std::string(zip_error_strerror(&error)));
    zip_source_keep(target.get()); // kept past zip_close, which writes into it
    ZipArchivePtr archive(zip_open_from_source(target.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(target.get()); // the reference the failed open did not take
        throw rtl::Error("The document cannot be written: " + reason);
    }
    zip_error_fini(&error);

    for (const Entry& entry : entries) {
        zip_int64_t index;
        if (entry.directory) {
            index = zip_dir_add(archive.get(), entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* data = zip_source_buffer(archive.get(), entry.data.data(), entry.data.size(), 0);
            if (!data) zipWriteFailed(archive.get());
            index = zip_file_add(archive.get(), entry.name.c_str(), data, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(data);
                zipWriteFailed(archive.get());
            }
            if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                         entry.method == ZIP_CM_STORE ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                         0) != 0)
                zipWriteFailed(archive.get());
        }
        if (index < 0) zipWriteFailed(archive.get());
        if (entry.modified != 0)
            zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), entry.modified, 0);
    }
    if (zip_close(archive.get()) != 0) zipWriteFailed(archive.get());
    archive.release(); // closed

    std::string bytes;
    if (zip_source_open(target.get()) != 0) throw rtl::Error("The written document cannot be read back.");
    zip_source_seek(target.get(), 0, SEEK_END);
    zip_int64_t size = zip_source_tell(target.get());
    zip_source_seek(target.get(), 0, SEEK_SET);
    bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    zip_int64_t got = bytes.empty() ? 0 : zip_source_read(target.get(), bytes.data(), bytes.size());
    zip_source_close(target.get());
    if (got < 0 || static_cast<std::size_t>(got) != bytes.size())
        throw rtl::Error("The written document cannot be read back.");
    return bytes;
}

ZipPackage::Entry* ZipPackage::find(const std::string& name) {
    for (Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

} // namespace office
