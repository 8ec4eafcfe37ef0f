# libf2c, which provides the numbered units. Its public routines are exported from libvexo.so (see Library.cmake), so that
# a program translated by f2c shares its units with the library.

find_path(F2C_INCLUDE_DIR f2c.h REQUIRED)
find_library(F2C_LIBRARY libf2c.a REQUIRED)
target_include_directories(vexo_objects SYSTEM PRIVATE ${F2C_INCLUDE_DIR})
target_link_libraries(vexo_objects PUBLIC ${F2C_LIBRARY} ${CMAKE_DL_LIBS} m)

# The routines that translated code calls. Those for the command line (getarg_, iargc_) belong with the program's main.
set(VEXO_F2C_ROUTINES
  # input and output
  f_open f_clos f_inqu f_rew f_back f_end f_init f_exit do_fio do_lio do_uio flush_ fseek_ ftell_
  s_rsfe e_rsfe s_wsfe e_wsfe s_rsle e_rsle s_wsle e_wsle s_rsue e_rsue s_wsue e_wsue s_rsne s_wsne
  s_rdfe e_rdfe s_wdfe e_wdfe s_rdue e_rdue s_wdue e_wdue
  s_rsfi e_rsfi s_wsfi e_wsfi s_rsli e_rsli s_wsli e_wsli s_rsni s_wsni
  # strings
  s_cat s_cmp s_copy i_indx i_len i_len_trim h_indx h_len l_ge l_gt l_le l_lt hl_ge hl_gt hl_le hl_lt
  # stopping, and the system
  s_stop s_paus s_rnge sig_die abort_ exit_ getenv_ signal_ system_ dtime_ etime_ ef1asc_ ef1cmc_
  # intrinsic functions
  i_abs i_dim i_dnnt i_mod i_nint i_sign i_dceiling i_sceiling h_abs h_dim h_dnnt h_mod h_nint h_sign
  lbit_bits lbit_cshift lbit_shift d_prod erf_ erfc_ derf_ derfc_ pow_ci pow_dd pow_di pow_hh pow_ii pow_ri pow_zi pow_zz
)
foreach(name abs acos asin atan atn2 cnjg cos cosh dim exp imag int lg10 log mod nint sign sin sinh sqrt tan tanh)
  list(APPEND VEXO_F2C_ROUTINES r_${name} d_${name})
endforeach()
foreach(name abs cos div exp log sin sqrt)
  list(APPEND VEXO_F2C_ROUTINES c_${name} z_${name})
endforeach()
