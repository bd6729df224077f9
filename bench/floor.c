// The floor the benchmark measures the programs against: the least work of a program that
// reads one file and writes another, with nothing done to the bytes in between.
//
//   floor [-t] [-d] [-s SIZE] INPUT OUTPUT
//
// It reads INPUT in pieces of 1 MiB and writes each piece to OUTPUT: a copy. (Smaller
// pieces cost more: a write to a file in the page cache has a price of its own besides
// its bytes.) With -s it writes SIZE bytes instead, in step with the reading (after half the
// input, half of SIZE), so that a file of the printer file's size is written while the
// listing is read. With -t a reader thread and a writer thread hand the pieces over through
// a ring, as the programs' read-ahead and write-behind do. With -d it writes as the
// converter writes a file durably: into a new file beside OUTPUT, its write-back started
// every 8 MiB, synced, renamed over OUTPUT, and the folder synced after the rename.
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kPieceSize = 1 << 20, kRingPieces = 4 };
static const long long kWriteBackStep = 8 << 20;

struct Output {
    int fd;
    int durable;
    long long size;    // the bytes to write in all, or -1 for a copy
    long long inSize;  // the input's size, that the reading is measured against
    long long read;
    long long written;
    long long writtenBack;
};

static void fail(const char* doing, const char* name) {
    fprintf(stderr, "floor: %s %s: %s\n", doing, name, strerror(errno));
    exit(1);
}

static void writeAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t done = write(fd, bytes, count);
        if (done < 0 && errno == EINTR) continue;
        if (done < 0) fail("writing", "the output");
        bytes += done;
        count -= (size_t)done;
    }
}

// The bytes due once `read` bytes of the input are in: all of them for a copy, otherwise
// the same share of the size asked for.
static long long due(const struct Output* out, int atEnd) {
    if (out->size < 0) return out->read;
    if (atEnd || out->inSize == 0) return out->size;
    return (long long)((double)out->size * (double)out->read / (double)out->inSize);
}

// Writes what is due after a piece of `count` bytes was read, taking the bytes from the
// piece, over again where more are due than it holds; at the end, what rounding left over.
static void put(struct Output* out, const char* piece, size_t count, int atEnd) {
    static char tail[kPieceSize];  // zeros
    out->read += (long long)count;
    if (count == 0) {
        piece = tail;
        count = sizeof tail;
    }
    const long long target = due(out, atEnd);
    while (out->written < target) {
        const long long left = target - out->written;
        const size_t part = left < (long long)count ? (size_t)left : count;
        writeAll(out->fd, piece, part);
        out->written += (long long)part;
    }
    if (out->durable && out->written - out->writtenBack >= kWriteBackStep) {
        sync_file_range(out->fd, out->writtenBack, out->written - out->writtenBack,
                        SYNC_FILE_RANGE_WRITE);
        out->writtenBack = out->written;
    }
}

static size_t readPiece(int fd, char* piece) {
    for (;;) {
        const ssize_t got = read(fd, piece, kPieceSize);
        if (got >= 0) return (size_t)got;
        if (errno != EINTR) fail("reading", "the input");
    }
}

static void copyOnOneThread(int in, struct Output* out) {
    static char piece[kPieceSize];
    size_t got;
    while ((got = readPiece(in, piece)) > 0)
        put(out, piece, got, 0);
    put(out, piece, 0, 1);
}

// The ring between the reader thread and the writer (the main thread): `filled` pieces
// wait to be written; a piece of size 0 is the end of the input.
struct Ring {
    char* pieces[kRingPieces];
    size_t sizes[kRingPieces];
    unsigned long long readCount, writeCount;
    pthread_mutex_t lock;
    pthread_cond_t changed;
    int in;
};

static void* readAhead(void* arg) {
    struct Ring* ring = arg;
    for (;;) {
        pthread_mutex_lock(&ring->lock);
        while (ring->readCount - ring->writeCount == kRingPieces)
            pthread_cond_wait(&ring->changed, &ring->lock);
        const unsigned slot = ring->readCount % kRingPieces;
        pthread_mutex_unlock(&ring->lock);
        const size_t got = readPiece(ring->in, ring->pieces[slot]);
        pthread_mutex_lock(&ring->lock);
        ring->sizes[slot] = got;
        ++ring->readCount;
        pthread_cond_broadcast(&ring->changed);
        pthread_mutex_unlock(&ring->lock);
        if (got == 0) return NULL;
    }
}

static void copyOnTwoThreads(int in, struct Output* out) {
    struct Ring ring = {.in = in};
    pthread_mutex_init(&ring.lock, NULL);
    pthread_cond_init(&ring.changed, NULL);
    for (int i = 0; i < kRingPieces; ++i)
        if (!(ring.pieces[i] = malloc(kPieceSize))) fail("allocating", "the ring");
    pthread_t reader;
    if ((errno = pthread_create(&reader, NULL, readAhead, &ring)) != 0)
        fail("starting", "the reader");
    for (size_t got = 1; got > 0;) {
        pthread_mutex_lock(&ring.lock);
        while (ring.readCount == ring.writeCount)
            pthread_cond_wait(&ring.changed, &ring.lock);
        const unsigned slot = ring.writeCount % kRingPieces;
        got = ring.sizes[slot];
        pthread_mutex_unlock(&ring.lock);
        put(out, ring.pieces[slot], got, got == 0);
        pthread_mutex_lock(&ring.lock);
        ++ring.writeCount;
        pthread_cond_broadcast(&ring.changed);
        pthread_mutex_unlock(&ring.lock);
    }
    pthread_join(reader, NULL);
}

// The new file beside the target, as the converter names it: ".NAME.XXXXXX".
static int openBeside(const char* target, char* newFile, size_t room) {
    char folderCopy[4096], nameCopy[4096];
    snprintf(folderCopy, sizeof folderCopy, "%s", target);
    snprintf(nameCopy, sizeof nameCopy, "%s", target);
    snprintf(newFile, room, "%s/.%s.XXXXXX", dirname(folderCopy), basename(nameCopy));
    const int fd = mkostemp(newFile, O_CLOEXEC);
    if (fd < 0) fail("creating a file beside", target);
    return fd;
}

static void replaceDurably(int fd, const char* newFile, const char* target) {
    if (fsync(fd) != 0) fail("syncing", newFile);
    if (close(fd) != 0) fail("closing", newFile);
    if (rename(newFile, target) != 0) fail("renaming over", target);
    char folderCopy[4096];
    snprintf(folderCopy, sizeof folderCopy, "%s", target);
    const int folder = open(dirname(folderCopy), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || fsync(folder) != 0) fail("syncing the folder of", target);
    close(folder);
}

int main(int argc, char** argv) {
    int threads = 0, durable = 0, option;
    long long size = -1;
    while ((option = getopt(argc, argv, "tds:")) != -1) {
        if (option == 't')
            threads = 1;
        else if (option == 'd')
            durable = 1;
        else if (option == 's')
            size = atoll(optarg);
        else
            return 2;
    }
    if (argc - optind != 2) {
        fprintf(stderr, "usage: floor [-t] [-d] [-s SIZE] INPUT OUTPUT\n");
        return 2;
    }
    const char* inName = argv[optind];
    const char* outName = argv[optind + 1];
    const int in = open(inName, O_RDONLY | O_CLOEXEC);
    struct stat info;
    if (in < 0 || fstat(in, &info) != 0) fail("opening", inName);
    char newFile[8192];
    struct Output out = {.durable = durable, .size = size, .inSize = info.st_size};
    out.fd = durable ? openBeside(outName, newFile, sizeof newFile)
                     : open(outName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out.fd < 0) fail("opening", outName);
    if (threads) {
        copyOnTwoThreads(in, &out);
    } else {
        copyOnOneThread(in, &out);
    }
    if (durable) {
        replaceDurably(out.fd, newFile, outName);
    } else if (close(out.fd) != 0) {
        fail("closing", outName);
    }
    return 0;
}
