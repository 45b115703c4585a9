/*
 * Writes a zip archive through libarchive, one entry at a time. The constructor creates the file
 * and the destructor releases the handle. Between them, addFile and addSymlink each build an entry
 * and write its header and then its data, and close finishes the archive. Impl holds the handle
 * and whether it is still open, so close and the destructor finish the archive at most once
 * between them. Each libarchive failure becomes a std::runtime_error carrying libarchive's own
 * error text.
 */
#include "pack/zip_writer.h"

#include <archive.h>
#include <archive_entry.h>
#include <stdexcept>
#include <sys/stat.h>

struct ZipWriter::Impl {
    archive* handle = archive_write_new();
    bool open = false;

    void fail(const std::string& what) {
        throw std::runtime_error(what + ": " + archive_error_string(handle));
    }
    // Takes ownership of entry and frees it on both paths, because the header has been written or
    // refused by then. An empty content writes no data, which matches the entry size of 0 that
    // addFile sets for it.
    void write(archive_entry* entry, const QByteArray& content) {
        if (archive_write_header(handle, entry) != ARCHIVE_OK) {
            archive_entry_free(entry);
            fail("Cannot add an archive entry");
        }
        archive_entry_free(entry);
        if (!content.isEmpty() &&
            archive_write_data(handle, content.constData(), static_cast<size_t>(content.size())) < 0) {
            fail("Cannot write an archive entry");
        }
    }
};

ZipWriter::ZipWriter(const QString& path) : impl_(std::make_unique<Impl>()) {
    archive_write_set_format_zip(impl_->handle);
    // Names are stored in UTF-8 and flagged so, whatever the locale of the reader.
    archive_write_set_options(impl_->handle, "zip:hdrcharset=UTF-8");
    if (archive_write_open_filename(impl_->handle, path.toUtf8().constData()) != ARCHIVE_OK) {
        impl_->fail("Cannot create " + path.toStdString());
    }
    impl_->open = true;
}

ZipWriter::~ZipWriter() {
    if (impl_->open) {
        archive_write_close(impl_->handle);
    }
    archive_write_free(impl_->handle);
}

void ZipWriter::addFile(const QString& name, const QByteArray& content, qint64 modified,
                        bool executable) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, name.toUtf8().constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, executable ? 0755 : 0644);
    archive_entry_set_size(entry, content.size());
    archive_entry_set_mtime(entry, modified, 0);
    impl_->write(entry, content);
}

void ZipWriter::addSymlink(const QString& name, const QString& target) {
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, name.toUtf8().constData());
    archive_entry_set_filetype(entry, AE_IFLNK);
    archive_entry_set_perm(entry, 0777);
    archive_entry_set_symlink_utf8(entry, target.toUtf8().constData());
    impl_->write(entry, QByteArray());
}

void ZipWriter::close() {
    if (impl_->open && archive_write_close(impl_->handle) != ARCHIVE_OK) {
        // Cleared before throwing, so that the destructor does not try to close the archive a
        // second time.
        impl_->open = false;
        impl_->fail("Cannot finish the archive");
    }
    impl_->open = false;
}
