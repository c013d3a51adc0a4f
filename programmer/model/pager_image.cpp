/*
 * Zeroes all 256 bytes of pager_image, checksum byte included.
 */
#include "pager_image.h"

void clear_image() {
    pager_image.fill(0);
}
