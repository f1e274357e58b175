; level -24
i "swish"   0   .42 -11 500 1300   ; the socks slide round
i "ratchet" .02 .36 -24 700 26 14  ; on the drum's bearing
i "thud"    .4  .14 -15 130        ; and settle
