i "swish" 0   .18 -17 1400 800 ; ribbons brush the velvet
i "drum"  .15 .2  -12 210      ; the hollow mask meets its mount
i "metal" .24 .1  -18 1900     ; whose catch gives
