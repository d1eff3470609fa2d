#!/usr/bin/perl
# SPDX-License-Identifier: MIT
# wixl writes the time of making into an MSI's summary information (as the
# times of creation and of the last save) and a random package code, and
# names English (1033) as the package's language whatever the script says.
# This puts the given time in their place, a package code made from the
# package's own bytes and Spanish (Spain, 3082), byte for byte the same
# length, so that one commit makes one MSI and another package another code:
#   msi_summary.pl <msi> <first second> <last second> <epoch> <package code>
# The times are looked for as FILETIMEs of every whole second from the
# first to the last, the span in which wixl ran.
use strict;
use warnings;
use Digest::SHA qw(sha256_hex);

my ($file, $first, $last, $epoch, $code) = @ARGV;
die "usage: $0 <msi> <first> <last> <epoch> <package code>\n" unless defined $code;
die "no package code: '$code'\n" unless $code =~ /^\{[0-9A-F-]{36}\}$/;

open my $in, '<:raw', $file or die "$file: $!\n";
my $bytes = do { local $/; <$in> };
close $in;

# FILETIME: 100-nanosecond steps since 1601, little-endian.
sub filetime { pack 'Q<', ($_[0] + 11644473600) * 10000000 }
my $times = 0;
for my $second ($first .. $last) {
    my $made = filetime($second);
    $times += $bytes =~ s/\Q$made\E/filetime($epoch)/ge;
}
die "$file: found $times times of making, not the two of its summary\n" unless $times == 2;
my $languages = $bytes =~ s/x64;1033\0/x64;3082\0/g;
die "$file: found its platform and language $languages times, not once\n" unless $languages == 1;
my $none = '{00000000-0000-0000-0000-000000000000}';
my $codes = $bytes =~ s/\Q$code\E/$none/g;
die "$file: found its package code $codes times, not once\n" unless $codes == 1;
my $hex = uc substr(sha256_hex($bytes), 0, 32);
my $own = '{' . join('-', unpack 'A8 A4 A4 A4 A12', $hex) . '}';
$bytes =~ s/\Q$none\E/$own/;

open my $out, '>:raw', $file or die "$file: $!\n";
print {$out} $bytes or die "$file: $!\n";
close $out or die "$file: $!\n";
