i "scrape" 0   .2  -20 3000 2200  ; the ticket slips in
i "snip"   .24 .1  -12 2200       ; is punched
i "metal"  .42 .18 -10 480        ; the latch lifts
i "creak"  .58 .8  -14 240 35 95  ; both leaves swing
i "swish"  .7  .7  -17 300 700    ; and brush the drapes
