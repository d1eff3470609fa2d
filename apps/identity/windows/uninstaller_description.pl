#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# NSIS writes the uninstaller from the installer's own program, version
# data and all, so that it would describe itself as the installer. This
# puts the uninstaller's description in place of the installer's, in the
# version data's UTF-16, where both take the same room, and writes the
# check sum by which the uninstaller finds itself whole anew: NSIS's CRC-32
# of everything past the first 512 bytes, in its last four:
#   uninstaller_description.pl <uninstaller.exe> <installer's text> <uninstaller's text>
use strict;
use warnings;
use Compress::Zlib qw(crc32);
use Encode qw(encode);

my ($file, $from, $to) = @ARGV;
die "usage: $0 <uninstaller.exe> <installer's text> <uninstaller's text>\n" unless defined $to;
$from = encode('UTF-16LE', Encode::decode('UTF-8', $from));
$to = encode('UTF-16LE', Encode::decode('UTF-8', $to));
die "the two descriptions differ in length\n" unless length $from == length $to;

open my $in, '<:raw', $file or die "$file: $!\n";
my $bytes = do { local $/; <$in> };
close $in;
sub check_sum { crc32(substr $_[0], 512, length($_[0]) - 516) }
die "$file: its last four bytes are not the check sum NSIS writes\n"
    unless check_sum($bytes) == unpack 'V', substr $bytes, -4;
my $found = $bytes =~ s/\Q$from\E/$to/g;
die "$file: found the installer's description $found times, not once\n" unless $found == 1;
substr($bytes, -4) = pack 'V', check_sum($bytes);
open my $out, '>:raw', $file or die "$file: $!\n";
print {$out} $bytes or die "$file: $!\n";
close $out or die "$file: $!\n";
