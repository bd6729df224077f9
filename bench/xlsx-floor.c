/* The workbook floor: the cells sliceup --xlsx writes for a file of records, written by the
 * plainest loop with libxlsxwriter in its constant-memory mode. Each record is read with
 * fgets and cut at fixed columns; a text field becomes a text cell without the blanks
 * around it, a numeric one a number cell of strtod's value, and the record number a number
 * cell; the header row is bold and frozen, as sliceup writes it.
 *   xlsx-floor INPUT OUTPUT.xlsx START:LENGTH:t|n ...
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xlsxwriter.h>

#define MAX_FIELDS 26

int main(int argc, char **argv) {
    if (argc < 4 || argc - 3 > MAX_FIELDS) {
        fprintf(stderr, "usage: xlsx-floor INPUT OUTPUT START:LENGTH:t|n ...\n");
        return 2;
    }
    int count = argc - 3, start[MAX_FIELDS], length[MAX_FIELDS];
    char type[MAX_FIELDS];
    for (int k = 0; k < count; ++k)
        if (sscanf(argv[k + 3], "%d:%d:%c", &start[k], &length[k], &type[k]) != 3) return 2;
    FILE *in = fopen(argv[1], "rb");
    if (in == NULL) return 1;
    lxw_workbook_options options = {.constant_memory = LXW_TRUE, .tmpdir = getenv("TMPDIR")};
    lxw_workbook *book = workbook_new_opt(argv[2], &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, NULL);
    lxw_format *bold = workbook_add_format(book);
    format_set_bold(bold);
    char name[8];
    for (int k = 0; k < count; ++k) {
        worksheet_set_column(sheet, k, k, length[k] + 1, NULL);
        snprintf(name, sizeof name, "%c", 'a' + k);
        worksheet_write_string(sheet, 0, k, name, bold);
    }
    worksheet_write_string(sheet, 0, count, "record", bold);
    worksheet_freeze_panes(sheet, 1, 0);
    char line[1024], cell[300];
    lxw_row_t row = 0;
    while (fgets(line, sizeof line, in) != NULL) {
        size_t size = strcspn(line, "\r\n");
        ++row;
        for (int k = 0; k < count; ++k) {
            size_t from = (size_t)start[k], to = from + (size_t)length[k];
            if (to > size) to = size;
            if (from > to) from = to;
            while (from < to && line[from] == ' ') ++from;
            while (to > from && line[to - 1] == ' ') --to;
            memcpy(cell, line + from, to - from);
            cell[to - from] = '\0';
            if (type[k] == 'n')
                worksheet_write_number(sheet, row, k, strtod(cell, NULL), NULL);
            else if (to > from)
                worksheet_write_string(sheet, row, k, cell, NULL);
        }
        worksheet_write_number(sheet, row, count, row, NULL);
    }
    fclose(in);
    return workbook_close(book) == LXW_NO_ERROR ? 0 : 1;
}
