// The VOC store in one include: keyed files of 512-byte records, their word
// lists and word indexes.
#pragma once

#include "vocab/index_handle.h"
#include "vocab/posting.h"
#include "vocab/sorted_words.h"
#include "vocab/voc_file.h"
#include "vocab/voc_hash.h"
#include "vocab/voc_header.h"
#include "vocab/voc_index.h"
#include "vocab/voc_scan.h"
#include "vocab/voc_scramble.h"
#include "vocab/voc_status.h"
#include "vocab/voc_store.h"
#include "vocab/voc_word_list.h"
